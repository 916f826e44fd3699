// processBlock must not touch the heap. This binary interposes the C allocator (which
// operator new also goes through) and counts every call made while the calling thread is
// armed, i.e. inside processBlock.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

extern "C" void* __libc_malloc (size_t);
extern "C" void* __libc_calloc (size_t, size_t);
extern "C" void* __libc_realloc (void*, size_t);
extern "C" void* __libc_memalign (size_t, size_t);
extern "C" void __libc_free (void*);

namespace
{
thread_local bool armed = false;
std::atomic<int> heapCallsWhileArmed { 0 };

void noteHeapCall() noexcept
{
    if (armed)
        heapCallsWhileArmed.fetch_add (1, std::memory_order_relaxed);
}

/** Counts heap calls made by this thread while it lives. */
struct ScopedArm
{
    ScopedArm() noexcept { armed = true; }
    ~ScopedArm() { armed = false; }
};
} // namespace

extern "C"
{
void* malloc (size_t size)
{
    noteHeapCall();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    noteHeapCall();
    return __libc_calloc (count, size);
}

void* realloc (void* pointer, size_t size)
{
    noteHeapCall();
    return __libc_realloc (pointer, size);
}

void* aligned_alloc (size_t alignment, size_t size)
{
    noteHeapCall();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** result, size_t alignment, size_t size)
{
    noteHeapCall();
    *result = __libc_memalign (alignment, size);
    return *result != nullptr ? 0 : ENOMEM;
}

void free (void* pointer)
{
    if (pointer != nullptr)
        noteHeapCall();
    __libc_free (pointer);
}
}

TEST (RealtimeSafety, CountingCatchesAnAllocation)
{
    heapCallsWhileArmed = 0;
    {
        // Called through a volatile pointer so the compiler cannot drop the pair.
        void* (*volatile allocate) (size_t) = &std::malloc;
        void (*volatile release) (void*) = &std::free;
        const ScopedArm arm;
        release (allocate (64));
    }
    EXPECT_GE (heapCallsWhileArmed.load(), 2);
}

// Every block size from 1 sample up, every common rate, both buses and both time modes, with
// the editor's handovers (cutoffs, clears, restored state) arriving between blocks.
TEST (RealtimeSafety, ProcessBlockNeverTouchesTheHeap)
{
    juce::MemoryBlock state;
    VantoroAudioProcessor { }.getStateInformation (state);

    for (const double rate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const int blockSize : { 1, 7, 64, 512, 4096 })
            for (const int channels : { 1, 2 })
                for (const bool tempoMode : { false, true })
                {
                    testsupport::EngineRig rig (rate, channels, blockSize);
                    testsupport::FixedPlayHead head;
                    head.position.setBpm (133.0);
                    head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { 7, 8 });
                    rig.processor.setPlayHead (&head);
                    rig.processor.InBpmMode = tempoMode;
                    rig.processor.PingPong = blockSize % 2 == 1;
                    rig.prepare();

                    auto buffer = rig.impulse (blockSize);
                    juce::MidiBuffer midi;
                    heapCallsWhileArmed = 0;
                    for (int block = 0; block < 24; ++block)
                    {
                        if (block == 5)
                            rig.processor.HighPass = 640.0f;
                        if (block == 9)
                            rig.processor.requestDelayLineClear();
                        if (block == 13)
                            rig.processor.setStateInformation (state.getData(), (int) state.getSize());
                        if (block == 17)
                            head.position.setBpm (70.0);

                        const ScopedArm arm;
                        rig.processor.processBlock (buffer, midi);
                    }
                    EXPECT_EQ (heapCallsWhileArmed.load(), 0)
                        << rate << " Hz, block " << blockSize << ", " << channels << " channels, tempo " << tempoMode;
                }
}
