#!/usr/bin/env bash
# Writes the dry phrase that the demo and the manual's sounds play through Vantoro: four plucked
# notes (C, E, G, C, a quarter second each) and two seconds of room for the echoes, 48 kHz
# stereo, 24 bits. sox makes it from a fixed recipe in its repeatable mode, so it is the same
# phrase on every machine.
#
#   tools/dry-phrase.sh OUT.wav
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: tools/dry-phrase.sh OUT.wav" >&2; exit 2; }

sox -R -q -n -r 48000 -b 24 -c 2 "$1" \
    synth 0.25 pluck C4 gain -12 : synth 0.25 pluck E4 gain -12 : \
    synth 0.25 pluck G4 gain -12 : synth 0.25 pluck C5 gain -12 pad 0 2
