# The sanitizer trees compile everything, JUCE included, with their checks, so that a fault is
# reported wherever it happens, not only in our own code. Configure them as RelWithDebInfo: a
# Release tree appends JUCE's -O3 after the -O1 below, which doubles the time GCC takes to
# compile the instrumented JUCE modules.
if((VANTORO_TSAN AND VANTORO_ASAN) OR (VANTORO_FUZZ AND (VANTORO_TSAN OR VANTORO_ASAN)))
    message(FATAL_ERROR "VANTORO_TSAN, VANTORO_ASAN and VANTORO_FUZZ need separate build trees")
endif()

# ThreadSanitizer: races between the editor-facing calls and processBlock.
if(VANTORO_TSAN)
    add_compile_options(-fsanitize=thread -g -O1)
    add_link_options(-fsanitize=thread)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer: out-of-bounds reads and writes, use after
# free, leaks, overflows and float-to-int conversions out of range (float-cast-overflow, which
# GCC's "undefined" leaves out). No report is recovered from, so each one fails its test.
if(VANTORO_ASAN)
    set(VANTORO_ASAN_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${VANTORO_ASAN_FLAGS} -fno-omit-frame-pointer -g1 -O1)
    add_link_options(${VANTORO_ASAN_FLAGS})
endif()

# libFuzzer: clang only. Everything is compiled with the fuzzer's coverage and the same checks as
# the AddressSanitizer tree; only the fuzz targets link the fuzzer's own main().
if(VANTORO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VANTORO_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    set(VANTORO_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${VANTORO_FUZZ_FLAGS} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -g1 -O1)
    add_link_options(${VANTORO_FUZZ_FLAGS})
endif()
