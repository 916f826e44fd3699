#!/usr/bin/env bash
# Starts the Standalone app on a screen of its own (Xvfb, 1920 x 1080 unless told otherwise),
# waits for its window, writes a screenshot of that window as a PNG and stops the app.
#
#   tools/screenshot-standalone.sh [--app PATH] [--screen WxH] [--expect-size WxH]
#                                  [--home-file PATH=SOURCE ...] [OUT.png]
#
#   --app PATH          the app (default: build/Vantoro_artefacts/Release/Standalone/vantoro)
#   --screen WxH        the virtual screen; the editor's first size follows its height
#   --expect-size WxH   fail unless the window comes up at exactly this size
#   --home-file P=S     copy file S to P in the app's home folder first (a theme, settings)
#   OUT.png             where the PNG goes (default: build/screenshots/vantoro-standalone.png)
#
# It waits up to VANTORO_SCREENSHOT_TIMEOUT seconds (30) for the window, then lets it paint for
# VANTORO_SCREENSHOT_SETTLE seconds (2) before the shot. Failures give one line and exit code 1.
#
# The app runs with a home folder of its own, so the user's settings are neither read nor
# changed. Its settings there turn the audio input's mute off: without it, the app would cover
# the top of the window with an "input muted" banner, since a machine without sound devices
# is not the place to decide that.
set -euo pipefail

me="screenshot-standalone"
app="build/Vantoro_artefacts/Release/Standalone/vantoro"
screen="1920x1080"
expect=""
out=""
home_files=()

while [ $# -gt 0 ]; do
    case "$1" in
        --app) app="$2"; shift 2 ;;
        --screen) screen="$2"; shift 2 ;;
        --expect-size) expect="$2"; shift 2 ;;
        --home-file) home_files+=("$2"); shift 2 ;;
        -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "$me: unknown option $1 (see --help)" >&2; exit 2 ;;
        *) out="$1"; shift ;;
    esac
done

out="${out:-build/screenshots/vantoro-standalone.png}"
timeout_s=${VANTORO_SCREENSHOT_TIMEOUT:-30}
settle_s="${VANTORO_SCREENSHOT_SETTLE:-2}"

fail() {
    echo "$me: $*" >&2
    exit 1
}

[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] || { echo "$me: --screen wants WxH, got '$screen'" >&2; exit 2; }
[[ -z "$expect" || "$expect" =~ ^[0-9]+x[0-9]+$ ]] || { echo "$me: --expect-size wants WxH, got '$expect'" >&2; exit 2; }
[ -x "$app" ] || fail "no Standalone app at $app (build it first: make build)"
for tool in xvfb-run import identify xwininfo; do
    command -v "$tool" > /dev/null || fail "$tool is missing (tools/install-deps.sh installs it)"
done

# Everything below runs on the private screen: the script calls itself again under xvfb-run.
if [ -z "${VANTORO_SCREENSHOT_SCREEN:-}" ]; then
    export VANTORO_SCREENSHOT_SCREEN="$screen"
    args=(--app "$app" --screen "$screen")
    [ -n "$expect" ] && args+=(--expect-size "$expect")
    for f in "${home_files[@]}"; do args+=(--home-file "$f"); done
    exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "${args[@]}" "$out"
fi

work="$(mktemp -d)"
app_pid=""
stop_app() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2> /dev/null; then
        kill -TERM "$app_pid" 2> /dev/null || true
        for _ in $(seq 50); do
            kill -0 "$app_pid" 2> /dev/null || break
            sleep 0.1
        done
        kill -KILL "$app_pid" 2> /dev/null || true
        wait "$app_pid" 2> /dev/null || true
    fi
    rm -rf "$work"
}
trap stop_app EXIT

mkdir -p "$work/home/.config"
cat > "$work/home/.config/Vantoro.settings" << 'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="shouldMuteInput" val="0"/>
</PROPERTIES>
EOF

for f in "${home_files[@]}"; do
    mkdir -p "$(dirname "$work/home/${f%%=*}")"
    cp "${f#*=}" "$work/home/${f%%=*}" || fail "cannot copy ${f#*=}"
done

HOME="$work/home" "$app" > "$work/app.log" 2>&1 &
app_pid=$!

# The app's top-level window as WxH+X+Y, once it is mapped and viewable; nothing before that.
window_geometry() {
    local id
    id="$({ xwininfo -root -children 2> /dev/null || true; } | awk '$2 == "\"Vantoro\":" { print $1; exit }')"
    [ -n "$id" ] || return 0
    { xwininfo -id "$id" 2> /dev/null || true; } | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        /Map State: IsViewable/ { viewable = 1 }
        END { if (viewable) printf "%dx%d+%d+%d\n", w, h, x, y }'
}

geometry=""
for _ in $(seq $((timeout_s * 10))); do
    if ! kill -0 "$app_pid" 2> /dev/null; then
        cat "$work/app.log" >&2
        fail "the app exited before its window came up"
    fi
    geometry="$(window_geometry)"
    [ -n "$geometry" ] && break
    sleep 0.1
done
if [ -z "$geometry" ]; then
    cat "$work/app.log" >&2
    fail "the app's window did not come up within ${timeout_s} s"
fi

# Let the first frames paint, then read the geometry again in case the window settled elsewhere.
sleep "$settle_s"
geometry="$(window_geometry)"
[ -n "$geometry" ] || fail "the app's window went away before the screenshot"

import -window root -crop "$geometry" +repage "$work/shot.png"

size="$(identify -format '%wx%h' "$work/shot.png")"
# Blank means one flat colour where the editor is: the window's middle, clear of the app's title
# bar and frame, which are drawn whatever the editor does.
width="${size%x*}"
height="${size#*x}"
middle="$((width * 9 / 10))x$((height * 3 / 4))+$((width / 20))+$((height / 5))"
spread="$(identify -format '%[fx:standard_deviation]' "$work/shot.png[$middle]")"
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the window is blank where the editor should be"
if [ -n "$expect" ] && [ "$size" != "$expect" ]; then
    fail "the window came up at $size, expected $expect"
fi

mkdir -p "$(dirname "$out")"
mv "$work/shot.png" "$out"
echo "Wrote $out ($size, the Standalone window on a ${VANTORO_SCREENSHOT_SCREEN} screen)"
