#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

/** What one vantoro-render run was asked to do, as parsed from its command line. */
struct RenderOptions
{
    juce::File input;
    juce::File output;
    juce::String preset;
    std::vector<std::pair<juce::String, juce::String>> settings; // key, value as typed
    std::optional<double> bpm;
    std::optional<std::pair<int, int>> timeSignature;
    int blockSize = 512;
    double tailSeconds = 0.0;
};

/** Parses the arguments after the program name; on failure sets error to a one-line message. */
std::optional<RenderOptions> parseRenderOptions (const juce::StringArray& args, juce::String& error);

inline constexpr const char* renderUsage =
    "usage: vantoro-render IN.wav OUT.wav [--preset NAME|FILE.preset] [--set Key=Value ...] "
    "[--bpm B] [--timesig N/D] [--block N] [--tail SECONDS]; vantoro-render --help|--version";
