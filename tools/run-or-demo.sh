#!/usr/bin/env bash
# Starts the Standalone app when a display is there; otherwise renders a short demo through
# the effect with vantoro-render and says where the WAV is.
set -euo pipefail
build="${1:-build}"
app="$build/Vantoro_artefacts/Release/Standalone/vantoro"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Starting $app"
    exec "$app"
fi

demo="$build/demo"
mkdir -p "$demo"
# A few plucked notes with room to hear the echoes, made with sox from a fixed recipe.
sox -q -n -r 48000 -b 24 -c 2 "$demo/dry.wav" \
    synth 0.25 pluck C4 gain -12 : synth 0.25 pluck E4 gain -12 : \
    synth 0.25 pluck G4 gain -12 : synth 0.25 pluck C5 gain -12 pad 0 2
"$build/tools/vantoro-render/vantoro-render" "$demo/dry.wav" "$demo/vantoro-demo.wav" \
    --bpm 120 --timesig 4/4 --set BpmKnobSelection=2 --set PingPong=true --set Feedback=6 --tail 1
echo "No display found, so Vantoro rendered a demo instead:"
echo "  dry input:    $demo/dry.wav"
echo "  through it:   $demo/vantoro-demo.wav (120 bpm, eighth-note ping-pong)"
