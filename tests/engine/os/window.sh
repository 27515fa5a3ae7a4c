#!/bin/bash
# The real window, on a display of its own: it answers a click, pauses while minimised and quits on a signal.
set -u
game="$1/torvanax"
source "$(dirname "$0")/../../support/display.bash"

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$game" --data-dir "$scratch/data" 2>"$scratch/log" &&
    fail "The game ran without a display."
grep -q 'no display' "$scratch/log" && [[ $(wc -l <"$scratch/log") == 1 ]] || fail "Wanted one line about the display."

start_display 800 900

"$game" --data-dir "$scratch/data" --scene Pointing 2>"$scratch/log" &
player=$!
started+=("$player")
eventually "No window opened." xdotool search --onlyvisible --name '^Torvanax$'
window=$(xdotool search --name '^Torvanax$')
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 900 && WIDTH * 16 == HEIGHT * 9)) || fail "The window is $WIDTH by $HEIGHT."

# Near the top of the display there is only the status text, which the button in the middle changes.
status_text() { head -c $((800 * 4 * 220)) "$scratch/Xvfb_screen0" | tail -c $((800 * 4 * 150)) | cksum; }
holds_still() {
    before=$(status_text)
    sleep 0.5
    [[ $(status_text) == "$before" ]]
}
has_changed() { [[ $(status_text) != "$before" ]]; }
has_drawn() { (($(tail -c $((800 * 4 * 300)) "$scratch/Xvfb_screen0" | tr -d '\0' | wc -c) > 50000)); }

# Too wide for a portrait, so the view has margins that a click must allow for.
xdotool windowsize --sync "$window" 780 "$HEIGHT" windowmove "$window" 0 30
xdotool mousemove --window "$window" 450 $((HEIGHT / 2))
eventually "Nothing was drawn." has_drawn
eventually "The picture never settled." holds_still
xdotool click 1
eventually "The click was not answered." has_changed

xdotool windowminimize "$window"
eventually "Minimising was not noticed." grep -q Minimised "$scratch/log"
xdotool windowactivate "$window"
eventually "Restoring was not noticed." grep -q Restored "$scratch/log"

kill -TERM "$player"
wait "$player" || fail "The game did not quit cleanly."
