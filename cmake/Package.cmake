# `make package`: the Debian package build/vantoro_<version>_amd64.deb, made by CPack from the
# install rules (cmake/Install.cmake) with the prefix /usr. Its version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantoro)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.audio>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stereo delay plug-in with tempo sync (LV2, VST3, Standalone)")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vantoro is a stereo delay by Velmora. Its echoes run in free time\n"
    "(1 to 1000 ms) or locked to the host tempo as a note value from 1/32\n"
    "to 1/1. They are fed back through a high-pass and a low-pass filter,\n"
    "can be narrowed toward mono, bounced between the channels (ping-pong)\n"
    "and set in level on each side.\n"
    ".\n"
    "This package holds the LV2 and VST3 plug-ins, the Standalone app\n"
    "(vantoro) and vantoro-render, which runs the effect over WAV and AIFF\n"
    "files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTORO_COMPANY_WEBSITE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries the binaries link, as dpkg-shlibdeps finds them. Besides those: the window's
# texts are set in Liberation Sans, and JUCE opens libX11 and libXext itself when a window
# appears (dpkg-shlibdeps cannot see that); the other X libraries JUCE opens are used when present.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libx11-6, libxext6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1, libxinerama1, libxrandr2, libxrender1")

include(CPack)
