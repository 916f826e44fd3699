#pragma once

#include <juce_core/juce_core.h>

/** Numbers in text from outside (preset files, typed values, the command line), read as JUCE
    reads them but without the signed overflows of JUCE 7.0.5's readers: in
    String::getDoubleValue on an exponent of many digits, and in String::getIntValue on
    "-2147483648". */
struct UntrustedNumber
{
    /** What String::getDoubleValue gives: the number at the start of the text, 0 when there is
        none, and infinity or zero for an exponent beyond any double's range. */
    static double leadingDouble (const juce::String& text);

    /** What String::getIntValue() != 0 tells, as a properties file's switches are read: whether
        the whole number at the start of the text is other than zero. */
    static bool leadingIntegerIsNonZero (const juce::String& text);
};
