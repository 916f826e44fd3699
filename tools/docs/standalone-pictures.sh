#!/usr/bin/env bash
# The manual's pictures of the menus and dialogs: the Standalone app on a 1920 x 1080 screen of
# its own, used as a user would, one fresh start per picture (tools/screenshot-standalone.sh).
# Each shot shows what opened and the control it opened from, and leaves out the width strip,
# whose sparks never stand still; a dialog is shot without the keyboard focus, whose caret blinks.
#
#   tools/docs/standalone-pictures.sh APP FOLDER
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: tools/docs/standalone-pictures.sh APP FOLDER" >&2; exit 2; }
app="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"

# One user preset, so that the preset menu has its own section filled.
user_preset=".config/Velmora/Vantoro/UserPresets/Night Drive.preset=$here/Night Drive.preset"

shoot() {
    local name="$1"
    shift
    "$here/../screenshot-standalone.sh" --app "$app" --screen 1920x1080 "$@" "$out/$name.png" > /dev/null
}

# Places in the app's window. JUCE's standalone window frames the 1101 x 540 editor with a
# 4-pixel border and a 26-pixel title bar: the editor's (x, y) is the window's (x + 4, y + 30).
presets_button=97,51 # the editor's (93, 21)
preferences_button=207,51 # (203, 21)
note_button=763,190 # (759, 160), the note value on the screen
left_colour_button=254,160 # (250, 130), the theme panel's first button
menu_bar=4,38,270x35 # the bar's Presets and Preferences, short of the title bar by the margin
screen_top_right=660,148,200x52 # the screen's mode and note value, above the echo display
theme_buttons=104,130,300x200 # the theme panel's six buttons

# Down past the seven factory presets to the user preset, whose menu Right opens.
to_user_preset="key Down Down Down Down Down Down Down Down Right"

shoot preset-menu --home-file "$user_preset" --do "click $presets_button" --do "popups 1" \
    --do "$to_user_preset" --do "popups 2" --popups 8 --show "$menu_bar"
shoot save-dialog --do "click $presets_button" --do "popups 1" --do "key Up Return" --do "window Save Preset" \
    --do unfocus --popups 0
shoot rename-dialog --home-file "$user_preset" --do "click $presets_button" --do "popups 1" \
    --do "$to_user_preset" --do "popups 2" --do "key Down Return" --do "window Rename Preset" --do unfocus --popups 0
shoot note-menu --do "click $note_button" --do "popups 1" --popups 12 --show "$screen_top_right"
shoot preferences-menu --do "click $preferences_button" --do "popups 1" --popups 8 --show "$menu_bar"
shoot colour-picker --do "click $preferences_button" --do "popups 1" --do "key Down Down Return" \
    --do "click $left_colour_button" --do "popups 1" --popups 12 --show "$theme_buttons"
