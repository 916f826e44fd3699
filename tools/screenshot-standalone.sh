#!/usr/bin/env bash
# Starts the Standalone app on a screen of its own (Xvfb, 1920 x 1080 unless told otherwise),
# waits for its window, writes a screenshot of that window as a PNG and stops the app. Given
# actions, it first uses the window as a user would, and can show what that opened instead.
#
#   tools/screenshot-standalone.sh [--app PATH] [--screen WxH] [--expect-size WxH]
#                                  [--home-file PATH=SOURCE ...] [--do ACTION ...]
#                                  [--popups MARGIN [--show X,Y,WxH ...]] [OUT.png]
#
#   --app PATH          the app (default: build/Vantoro_artefacts/Release/Standalone/vantoro)
#   --screen WxH        the virtual screen; the editor's first size follows its height
#   --expect-size WxH   fail unless the window comes up at exactly this size
#   --home-file P=S     copy file S to P in the app's home folder first (a theme, settings)
#   --do ACTION         once the window has painted, in the order given:
#                         click X,Y   a left click at X,Y of the window (its frame included)
#                         key K ...   key presses, named as xdotool names them (Down, Return)
#                         popups N    wait until N windows besides the app's are up
#                         window NAME wait until a window of that title is up (a dialog)
#                         unfocus     give the keyboard focus to the screen itself: a text
#                                     field then shows neither caret nor selection, so the
#                                     shot does not depend on when the caret blinked
#   --popups MARGIN     shoot the windows the actions opened (menus, dialogs, the colour
#                       picker) with MARGIN pixels of the screen round them, not the window
#   --show X,Y,WxH      an area of the window the popups shot shows too (the button a menu
#                       belongs to)
#   OUT.png             where the PNG goes (default: build/screenshots/vantoro-standalone.png)
#
# It waits up to VANTORO_SCREENSHOT_TIMEOUT seconds (30) for the window or the popups, then lets
# it paint for VANTORO_SCREENSHOT_SETTLE seconds (2) before the actions and again before the
# shot. Failures give one line and exit code 1.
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
actions=()
popup_margin=""
shown_areas=()

while [ $# -gt 0 ]; do
    case "$1" in
        --app) app="$2"; shift 2 ;;
        --screen) screen="$2"; shift 2 ;;
        --expect-size) expect="$2"; shift 2 ;;
        --home-file) home_files+=("$2"); shift 2 ;;
        --do) actions+=("$2"); shift 2 ;;
        --popups) popup_margin="$2"; shift 2 ;;
        --show) shown_areas+=("$2"); shift 2 ;;
        -h | --help) sed -n '2,32p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
[[ -z "$popup_margin" || "$popup_margin" =~ ^[0-9]+$ ]] || { echo "$me: --popups wants a margin in pixels, got '$popup_margin'" >&2; exit 2; }
[[ -z "$popup_margin" || ${#actions[@]} -gt 0 ]] || { echo "$me: --popups shoots what --do actions opened: give some" >&2; exit 2; }
[[ ${#shown_areas[@]} -eq 0 || -n "$popup_margin" ]] || { echo "$me: --show adds to a --popups shot" >&2; exit 2; }
for area in "${shown_areas[@]}"; do
    [[ "$area" =~ ^[0-9]+,[0-9]+,[0-9]+x[0-9]+$ ]] || { echo "$me: --show wants X,Y,WxH, got '$area'" >&2; exit 2; }
done
for action in "${actions[@]}"; do
    [[ "$action" =~ ^(click\ [0-9]+,[0-9]+|key( [A-Za-z0-9_]+)+|popups\ [0-9]+|window\ .+|unfocus)$ ]] || { echo "$me: unknown action '$action' (see --help)" >&2; exit 2; }
done
[ -x "$app" ] || fail "no Standalone app at $app (build it first: make build)"
tools=(xvfb-run import identify xwininfo)
[ ${#actions[@]} -gt 0 ] && tools+=(xdotool)
for tool in "${tools[@]}"; do
    command -v "$tool" > /dev/null || fail "$tool is missing (tools/install-deps.sh installs it)"
done

# Everything below runs on the private screen: the script calls itself again under xvfb-run.
if [ -z "${VANTORO_SCREENSHOT_SCREEN:-}" ]; then
    export VANTORO_SCREENSHOT_SCREEN="$screen"
    args=(--app "$app" --screen "$screen")
    [ -n "$expect" ] && args+=(--expect-size "$expect")
    for f in "${home_files[@]}"; do args+=(--home-file "$f"); done
    for a in "${actions[@]}"; do args+=(--do "$a"); done
    [ -n "$popup_margin" ] && args+=(--popups "$popup_margin")
    for a in "${shown_areas[@]}"; do args+=(--show "$a"); done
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

# A window's size and place as "W H X Y", once it is mapped and viewable; nothing before that.
viewable_geometry() {
    { xwininfo -id "$1" 2> /dev/null || true; } | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        /Map State: IsViewable/ { viewable = 1 }
        END { if (viewable) print w, h, x, y }'
}

# The app's top-level window as WxH+X+Y, once it is mapped and viewable; nothing before that.
window_geometry() {
    local id
    id="$({ xwininfo -root -children 2> /dev/null || true; } | awk '$2 == "\"Vantoro\":" { print $1; exit }')"
    [ -n "$id" ] || return 0
    viewable_geometry "$id" | awk '{ printf "%dx%d+%d+%d\n", $1, $2, $3, $4 }'
}

# Every viewable top-level window but the app's own and JUCE's one-pixel helper window: the
# menus, dialogs and call-out boxes the app opened, one "W H X Y" line each.
popup_windows() {
    { xwininfo -root -children 2> /dev/null || true; } | awk '/^ +0x/ && $2 != "\"Vantoro\":" { print $1 }' |
        while read -r id; do
            viewable_geometry "$id" | awk '$1 > 1 && $2 > 1'
        done
}

# The popups and the areas to show with them, with a margin round them, kept to the screen, as
# WxH+X+Y.
popups_area() {
    local left top
    left="${geometry#*+}"
    top="${left#*+}"
    left="${left%+*}"
    {
        popup_windows
        for area in "${shown_areas[@]}"; do
            local size="${area##*,}" x="${area%%,*}" y="${area#*,}"
            echo "${size%x*} ${size#*x} $((left + x)) $((top + ${y%%,*}))"
        done
    } | awk -v m="$1" -v sw="${VANTORO_SCREENSHOT_SCREEN%x*}" -v sh="${VANTORO_SCREENSHOT_SCREEN#*x}" '
        { l = (NR == 1 || $3 < l) ? $3 : l; t = (NR == 1 || $4 < t) ? $4 : t
          r = (NR == 1 || $3 + $1 > r) ? $3 + $1 : r; b = (NR == 1 || $4 + $2 > b) ? $4 + $2 : b }
        END {
            l = (l - m < 0) ? 0 : l - m; t = (t - m < 0) ? 0 : t - m
            r = (r + m > sw) ? sw : r + m; b = (b + m > sh) ? sh : b + m
            printf "%dx%d+%d+%d\n", r - l, b - t, l, t }'
}

# One --do action, at the window's place on the screen. The pointer stays where it clicked: with
# no window manager, keys go to the window under it.
act() {
    local words=($1) left top
    left="${geometry#*+}"
    top="${left#*+}"
    left="${left%+*}"
    case "${words[0]}" in
        click)
            xdotool mousemove "$((left + ${words[1]%,*}))" "$((top + ${words[1]#*,}))" click 1
            sleep 0.3
            ;;
        key)
            xdotool key --delay 100 "${words[@]:1}"
            sleep 0.3
            ;;
        unfocus)
            # The pointer goes too, to the screen's corner, where no window of the app lies:
            # without a window manager the focus would follow it back.
            xdotool mousemove 0 0 windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
            sleep 0.3
            ;;
        popups)
            for _ in $(seq $((timeout_s * 10))); do
                [ "$(popup_windows | wc -l)" -ge "${words[1]}" ] && return 0
                sleep 0.1
            done
            fail "after '${actions[*]}', fewer than ${words[1]} windows came up besides the app's within ${timeout_s} s"
            ;;
        window)
            local title="${1#window }"
            for _ in $(seq $((timeout_s * 10))); do
                if { xwininfo -root -children 2> /dev/null || true; } | grep -qF "\"$title\": ("; then
                    # Time to take the keyboard focus, as a dialog does once it is up.
                    sleep 0.5
                    return 0
                fi
                sleep 0.1
            done
            fail "after '${actions[*]}', no window '$title' came up within ${timeout_s} s"
            ;;
    esac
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

what="the Standalone window"
if [ ${#actions[@]} -gt 0 ]; then
    for area in "${shown_areas[@]}"; do
    [[ "$area" =~ ^[0-9]+,[0-9]+,[0-9]+x[0-9]+$ ]] || { echo "$me: --show wants X,Y,WxH, got '$area'" >&2; exit 2; }
done
for action in "${actions[@]}"; do act "$action"; done
    sleep "$settle_s"
    if [ -n "$popup_margin" ]; then
        [ -n "$(popup_windows)" ] || fail "after '${actions[*]}', no window is up besides the app's"
        area="$(popups_area "$popup_margin")"
        import -window root -crop "$area" +repage "$work/shot.png"
        what="what '${actions[*]}' opened"
    else
        import -window root -crop "$geometry" +repage "$work/shot.png"
        what="the Standalone window after '${actions[*]}'"
    fi
    size="$(identify -format '%wx%h' "$work/shot.png")"
fi

mkdir -p "$(dirname "$out")"
mv "$work/shot.png" "$out"
echo "Wrote $out ($size, $what on a ${VANTORO_SCREENSHOT_SCREEN} screen)"
