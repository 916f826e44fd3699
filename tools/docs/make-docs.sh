#!/usr/bin/env bash
# Renders every picture and sound the README and the manual show, from the built code, into
# FOLDER/pictures and FOLDER/sounds, replacing what was there. `make docs` writes them into docs/;
# the docs test writes them into its build folder and compares them with docs/.
#
#   tools/docs/make-docs.sh VANTORO_DOCS VANTORO_RENDER STANDALONE_APP FOLDER
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: tools/docs/make-docs.sh VANTORO_DOCS VANTORO_RENDER STANDALONE_APP FOLDER" >&2; exit 2; }
docs="$1"
render="$2"
app="$3"
out="$4"
here="$(cd "$(dirname "$0")" && pwd)"

# Made in a folder of their own first, so a failure leaves the old files in place.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/pictures" "$work/sounds"

# The window rendered into images needs a display only for the picture with the keyboard focus.
xvfb-run -a -s "-screen 0 1920x1080x24" "$docs" pictures "$work/pictures"
"$here/standalone-pictures.sh" "$app" "$work/pictures"
"$here/sounds.sh" "$docs" "$render" "$work/sounds"

mkdir -p "$out"
rm -rf "$out/pictures" "$out/sounds"
mv "$work/pictures" "$work/sounds" "$out/"
echo "Rendered $(ls "$out/pictures" | wc -l) pictures and $(ls "$out/sounds" | wc -l) sounds into $out"
