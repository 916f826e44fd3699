#!/usr/bin/env bash
# Makes the Debian package from the build tree with CPack, as `make package` does, but into
# WORK/deb, and unpacks it into WORK/root with dpkg-deb: the files as dpkg would install them,
# in a folder of their own, so nothing depends on what the system has installed.
#
#   make_and_unpack.sh CPACK CPACK_CONFIG WORK DEB_NAME
set -euo pipefail
cpack="$1" config="$2" work="$3" deb_name="$4"

rm -rf "$work/deb" "$work/root"
mkdir -p "$work/deb"
if ! "$cpack" --config "$config" -B "$work/deb" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAILED: cpack could not make the package" >&2
    exit 1
fi
[ -f "$work/deb/$deb_name" ] || { ls "$work/deb" >&2; echo "FAILED: no $deb_name made" >&2; exit 1; }

dpkg-deb -x "$work/deb/$deb_name" "$work/root"
echo "made and unpacked $deb_name:"
dpkg-deb -f "$work/deb/$deb_name" Package Version Depends Recommends Installed-Size
