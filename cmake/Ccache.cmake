# Compile JUCE once per cache: every build tree of this checkout (release, sanitizer,
# a helper's own) and every CI run reuses the same objects. base_dir makes the paths
# inside the source tree relative, so build trees in different folders share entries.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(VANTORO_CCACHE ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${VANTORO_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VANTORO_CCACHE})
endif()
