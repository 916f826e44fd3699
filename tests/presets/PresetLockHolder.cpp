// Another Vantoro process, as far as preset files are concerned: takes the preset lock under
// the given name, says "locked" on stdout, and holds the lock for the given time. Given a preset
// file, it saves a preset there just before letting go, as another window's save would.
//
//   vantoro-preset-lock-holder LOCK_NAME MILLISECONDS [PRESET_FILE]

#include <juce_core/juce_core.h>

#include <cstdio>

int main (int argc, char* argv[])
{
    if (argc != 3 && argc != 4)
        return 2;

    juce::InterProcessLock lock (juce::String::fromUTF8 (argv[1]));
    if (! lock.enter (10000))
    {
        std::fputs ("failed\n", stdout);
        return 1;
    }

    std::fputs ("locked\n", stdout);
    std::fflush (stdout);
    juce::Thread::sleep (juce::String (argv[2]).getIntValue());
    if (argc == 4)
        juce::File (juce::String::fromUTF8 (argv[3])).replaceWithText ("<PROPERTIES><VALUE name=\"Level\" val=\"3.0\"/></PROPERTIES>");
    lock.exit();
    return 0;
}
