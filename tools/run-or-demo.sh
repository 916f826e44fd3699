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
"$(dirname "$0")/dry-phrase.sh" "$demo/dry.wav"
"$build/tools/vantoro-render/vantoro-render" "$demo/dry.wav" "$demo/vantoro-demo.wav" \
    --bpm 120 --timesig 4/4 --set BpmKnobSelection=2 --set PingPong=true --set Feedback=6 --tail 1
echo "No display found, so Vantoro rendered a demo instead:"
echo "  dry input:    $demo/dry.wav"
echo "  through it:   $demo/vantoro-demo.wav (120 bpm, eighth-note ping-pong)"
