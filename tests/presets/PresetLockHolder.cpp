// Another Vantoro process, as far as preset files are concerned: takes the preset lock under
// the given name, says "locked" on stdout, and holds the lock for the given time.
//
//   vantoro-preset-lock-holder LOCK_NAME MILLISECONDS

#include <juce_core/juce_core.h>

#include <cstdio>

int main (int argc, char* argv[])
{
    if (argc != 3)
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
    lock.exit();
    return 0;
}
