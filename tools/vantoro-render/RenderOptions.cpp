/*
 * Turns the argument list into RenderOptions. Each option that takes a value is a table row with
 * its name, a description for the error message and a lambda that checks and stores the value.
 * parseRenderOptions looks each argument up in the table and takes the next argument as its value;
 * other words starting with "--" are refused, and everything else is a file name. Exactly two file
 * names must remain, input then output. The first problem ends parsing with a one-line message.
 */
#include "RenderOptions.h"

#include "NumberText.h"

#include <functional>

namespace
{
using NumberText::parseNumber;
using NumberText::parseWholeNumber;

/** An option followed by a value; store returns false when the value is not usable. */
struct ValueOption
{
    const char* name;
    const char* takes; // what the value must be, for the error message
    std::function<bool (RenderOptions&, const juce::String&)> store;
};

// Options may repeat: --set appends each time, the others keep the last value given.
const ValueOption valueOptions[] = {
    { "--preset", "a preset name or file", [] (RenderOptions& o, const juce::String& v)
      {
          o.preset = v;
          // A blank or whitespace-only value is refused.
          return v.trim().isNotEmpty();
      } },
    { "--set", "Key=Value", [] (RenderOptions& o, const juce::String& v)
      {
          // Splits at the first '=', so "Time=a=b" gives key Time and value "a=b"; an empty value
          // such as "Level=" passes here and is left to applyKnobSetting.
          if (! v.containsChar ('=') || v.startsWithChar ('='))
              return false;
          o.settings.emplace_back (v.upToFirstOccurrenceOf ("=", false, false).trim(), v.fromFirstOccurrenceOf ("=", false, false).trim());
          return true;
      } },
    { "--bpm", "a tempo above 0 and up to 999", [] (RenderOptions& o, const juce::String& v)
      {
          // parseNumber refuses text holding anything beyond digits, signs, dots and exponent
          // letters, so "120bpm" fails.
          const auto bpm = parseNumber (v);
          if (! bpm || *bpm <= 0.0 || *bpm > 999.0)
              return false;
          o.bpm = *bpm;
          return true;
      } },
    { "--timesig", "N/D with whole numbers from 1 to 64", [] (RenderOptions& o, const juce::String& v)
      {
          const auto numerator = parseWholeNumber (v.upToFirstOccurrenceOf ("/", false, false), 1, 64);
          const auto denominator = parseWholeNumber (v.fromFirstOccurrenceOf ("/", false, false), 1, 64);
          // Example: "7/8" gives 7 and 8; "4" has no denominator, and "3/4/4" fails because "4/4"
          // is not a whole number. Any denominator from 1 to 64 passes, so "5/7" is accepted.
          if (! v.containsChar ('/') || ! numerator || ! denominator)
              return false;
          o.timeSignature = std::pair { *numerator, *denominator };
          return true;
      } },
    { "--block", "a whole number of samples from 1 to 65536", [] (RenderOptions& o, const juce::String& v)
      {
          // Only digits are taken, so "+512" or "512.0" are refused.
          const auto block = parseWholeNumber (v, 1, 65536);
          if (! block)
              return false;
          o.blockSize = *block;
          return true;
      } },
    { "--tail", "seconds from 0 to 3600", [] (RenderOptions& o, const juce::String& v)
      {
          const auto tail = parseNumber (v);
          if (! tail || *tail < 0.0 || *tail > 3600.0)
              return false;
          o.tailSeconds = *tail;
          return true;
      } },
};

const ValueOption* findValueOption (const juce::String& name)
{
    // Names must match exactly, letter case included.
    for (const auto& option : valueOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}
} // namespace

std::optional<RenderOptions> parseRenderOptions (const juce::StringArray& args, juce::String& error)
{
    RenderOptions options;
    juce::StringArray files;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];

        // A value option takes the next argument whatever it is, so "--preset --bpm" stores
        // "--bpm" as the preset name.
        if (const auto* option = findValueOption (arg))
        {
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return std::nullopt;
            }

            const auto& value = args[++i];
            if (! option->store (options, value))
            {
                error = arg + " takes " + option->takes + ", not '" + value + "'";
                return std::nullopt;
            }
        }
        else if (arg.startsWith ("--"))
        {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        else
        {
            // A word with a single dash, such as "-x", counts as a file name here.
            files.add (arg);
        }
    }

    if (files.size() != 2)
    {
        // Example: three file names give "takes one input and one output file, got 3".
        error = files.size() < 2 ? "needs an input and an output file" : "takes one input and one output file, got " + juce::String (files.size());
        return std::nullopt;
    }

    // Relative names resolve against the working directory at parse time.
    options.input = juce::File::getCurrentWorkingDirectory().getChildFile (files[0]);
    options.output = juce::File::getCurrentWorkingDirectory().getChildFile (files[1]);
    return options;
}
