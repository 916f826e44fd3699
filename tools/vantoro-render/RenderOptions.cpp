#include "RenderOptions.h"

namespace
{
constexpr int maxBlockSize = 65536;
constexpr double maxTailSeconds = 3600.0;
constexpr double maxBpm = 999.0;

// A number that is the whole of the text, not just its start ("12abc" is refused).
std::optional<double> parseNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789.-+eE"))
        return std::nullopt;

    const auto value = trimmed.getDoubleValue();
    return std::isfinite (value) ? std::optional<double> (value) : std::nullopt;
}

std::optional<int> parseWholeNumber (const juce::String& text, int lowest, int highest)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789"))
        return std::nullopt;

    const auto value = trimmed.getLargeIntValue();
    return value >= lowest && value <= highest ? std::optional<int> ((int) value) : std::nullopt;
}
} // namespace

std::optional<RenderOptions> parseRenderOptions (const juce::StringArray& args, juce::String& error)
{
    RenderOptions options;
    juce::StringArray files;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        const auto needsValue = [&] () -> std::optional<juce::String>
        {
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };

        if (arg == "--preset")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            options.preset = *value;
        }
        else if (arg == "--set")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            if (! value->containsChar ('=') || value->startsWithChar ('='))
            {
                error = "--set takes Key=Value, not '" + *value + "'";
                return std::nullopt;
            }
            options.settings.emplace_back (value->upToFirstOccurrenceOf ("=", false, false).trim(),
                                           value->fromFirstOccurrenceOf ("=", false, false).trim());
        }
        else if (arg == "--bpm")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            const auto bpm = parseNumber (*value);
            if (! bpm || *bpm <= 0.0 || *bpm > maxBpm)
            {
                error = "--bpm takes a tempo above 0 and up to 999, not '" + *value + "'";
                return std::nullopt;
            }
            options.bpm = *bpm;
        }
        else if (arg == "--timesig")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            const auto numerator = parseWholeNumber (value->upToFirstOccurrenceOf ("/", false, false), 1, 64);
            const auto denominator = parseWholeNumber (value->fromFirstOccurrenceOf ("/", false, false), 1, 64);
            if (! value->containsChar ('/') || ! numerator || ! denominator)
            {
                error = "--timesig takes N/D with whole numbers from 1 to 64, not '" + *value + "'";
                return std::nullopt;
            }
            options.timeSignature = std::pair { *numerator, *denominator };
        }
        else if (arg == "--block")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            const auto block = parseWholeNumber (*value, 1, maxBlockSize);
            if (! block)
            {
                error = "--block takes a whole number of samples from 1 to 65536, not '" + *value + "'";
                return std::nullopt;
            }
            options.blockSize = *block;
        }
        else if (arg == "--tail")
        {
            const auto value = needsValue();
            if (! value)
                return std::nullopt;
            const auto tail = parseNumber (*value);
            if (! tail || *tail < 0.0 || *tail > maxTailSeconds)
            {
                error = "--tail takes seconds from 0 to 3600, not '" + *value + "'";
                return std::nullopt;
            }
            options.tailSeconds = *tail;
        }
        else if (arg.startsWith ("--"))
        {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        else
        {
            files.add (arg);
        }
    }

    if (files.size() != 2)
    {
        error = files.size() < 2 ? "needs an input and an output file" : "takes one input and one output file, got " + juce::String (files.size());
        return std::nullopt;
    }

    options.input = juce::File::getCurrentWorkingDirectory().getChildFile (files[0]);
    options.output = juce::File::getCurrentWorkingDirectory().getChildFile (files[1]);
    return options;
}
