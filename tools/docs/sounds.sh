#!/usr/bin/env bash
# The manual's sounds: the dry phrase (tools/dry-phrase.sh) and that phrase through each factory
# preset with vantoro-render, at 120 bpm in 4/4, its echoes ringing out. Each is cut where it
# stays below -60 dBFS and written as Ogg Vorbis, which browsers play; sox's repeatable mode makes
# the same file from the same samples.
#
#   tools/docs/sounds.sh VANTORO_DOCS VANTORO_RENDER FOLDER
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: tools/docs/sounds.sh VANTORO_DOCS VANTORO_RENDER FOLDER" >&2; exit 2; }
docs="$1"
render="$2"
out="$3"
here="$(cd "$(dirname "$0")" && pwd)"

# Long enough for the longest preset's echoes to fall below the cut.
ring_out_seconds=30

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

encode() {
    sox -V1 -R -D "$1" -C 3 "$2" reverse silence 1 0.05 -60d reverse
}

"$here/../dry-phrase.sh" "$work/dry.wav"
encode "$work/dry.wav" "$out/dry.ogg"

"$docs" presets | while IFS=$'\t' read -r stem name; do
    "$render" "$work/dry.wav" "$work/$stem.wav" --preset "$name" --bpm 120 --timesig 4/4 --tail "$ring_out_seconds"
    encode "$work/$stem.wav" "$out/$stem.ogg"
done
