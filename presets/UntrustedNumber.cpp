#include "presets/UntrustedNumber.h"

namespace
{
/** Six exponent digits are past any double's range whatever the mantissa: JUCE then gives the
    same infinity or zero as for a longer exponent, without reading it into an int that
    overflows. */
constexpr int exponentDigitsKept = 6;
} // namespace

double UntrustedNumber::leadingDouble (const juce::String& text)
{
    // The number's syntax as JUCE's reader takes it: a sign, digits with one point, an exponent.
    const auto start = text.getCharPointer().findEndOfWhitespace();
    auto p = start;
    if (*p == '-' || *p == '+')
        ++p;
    for (auto pointSeen = false; p.isDigit() || (! pointSeen && *p == '.'); ++p)
        pointSeen = pointSeen || *p == '.';

    if (*p != 'e' && *p != 'E')
        return text.getDoubleValue();
    ++p;
    if (*p == '-' || *p == '+')
        ++p;
    while (*p == '0')
        ++p;

    const auto significantDigits = p;
    int count = 0;
    for (; p.isDigit(); ++p)
        ++count;

    if (count <= exponentDigitsKept)
        return text.getDoubleValue();
    return (juce::String (start, significantDigits) + juce::String::repeatedString ("9", exponentDigitsKept)).getDoubleValue();
}

bool UntrustedNumber::leadingIntegerIsNonZero (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-')
        ++p;

    // JUCE's reader wraps around at 2^32, so a multiple of it reads as 0 there; it is not zero.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (*p != '0')
            return true;
    return false;
}
