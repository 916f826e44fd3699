#!/usr/bin/env bash
# Installs the Debian 12 packages Vantoro needs to build, test and run. The one list of
# them lives here. As root it installs what is missing; otherwise it prints the sudo line.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config git python3
    juce-modules-source lv2-dev
    libasound2-dev libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev
    fonts-dejavu-core
    fonts-liberation   # becomes JUCE's sans-serif and stands in for Arial: texts render alike everywhere
    libgtest-dev libbenchmark-dev
    xvfb xauth imagemagick x11-utils
    libxtst-dev  # XTEST: the embedded-window tests click and type as a user does
    liblilv-dev sox valgrind
    libsox-fmt-all xdotool   # make docs: the sounds as Ogg Vorbis, the Standalone app used as a user would
    clang libclang-rt-14-dev   # libFuzzer and its sanitizer runtimes, for the fuzz targets
    dpkg-dev file lintian desktop-file-utils man-db lilv-utils   # make package and its test
    sordi        # sord_validate, behind lv2_validate: the bundle's statements are checked
)

missing=()
for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Vantoro needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
