# JUCE from Debian's juce-modules-source, and the system libraries Debian's JUCE
# expects the project to link itself (it ships no bundled codecs).
find_package(JUCE 7.0.5 CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANTORO_IMAGE_LIBS REQUIRED IMPORTED_TARGET libpng libjpeg zlib)

if(VANTORO_TESTS OR VANTORO_TSAN)
    find_package(GTest REQUIRED)
endif()
