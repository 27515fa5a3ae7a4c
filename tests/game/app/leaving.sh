#!/bin/bash
# In the battle, past the tutorial, minimising the real window, closing it and a signal each save the game. The play
# time in the store tells: within a minute of play nothing but leaving writes it.
set -u
programs="$1"
source "$(dirname "$0")/../../support/display.bash"

"$programs/playtest" --data-dir "$scratch/data" -e "start save tests/saves/tokyo_start.json" >"$scratch/log" 2>&1 ||
    fail "The save could not be stored."
start_display 800 900

# The play time in a copy of the store's files, which is what a kill would leave behind now.
stored_play_time() {
    rm -rf "$scratch/copy"
    cp -r "$scratch/data" "$scratch/copy"
    sqlite3 "$scratch/copy/preferences.db" \
        "SELECT json_extract(value, '$.totalPlayTime') FROM preferences WHERE key = 'GameInfo'"
}
has_saved() { (($(stored_play_time) > before)); }

tap_until_in_battle() {
    grep -q 'Scene loaded: InGame' "$scratch/log" && return
    xdotool mousemove --window "$window" 225 400 click 1
    false
}

# Starts the game, taps the title until the battle is there and plays a few seconds.
enter_battle() {
    TORVANAX_DEBUG=1 "$programs/torvanax" --data-dir "$scratch/data" 2>"$scratch/log" &
    player=$!
    started+=("$player")
    eventually "No window opened." xdotool search --onlyvisible --name '^Torvanax$'
    window=$(xdotool search --onlyvisible --name '^Torvanax$')
    eventually "The battle was never reached." tap_until_in_battle
    sleep 3
    before=$(stored_play_time)
}

enter_battle
xdotool windowminimize "$window"
eventually "Minimising did not save." has_saved
xdotool windowactivate "$window"
eventually "Restoring was not noticed." grep -q Restored "$scratch/log"
sleep 2
before=$(stored_play_time)
kill -TERM "$player"
wait "$player" || fail "The game did not quit cleanly on a signal."
has_saved || fail "The signal did not save."

# On a busy machine the window manager may not have given the window its focus yet, so the close is sent again until
# the game has gone.
close_window() {
    kill -0 "$player" 2>/dev/null || return 0
    xdotool windowactivate --sync "$window" key alt+F4
    false
}

enter_battle
eventually "Closing the window did not end the game." close_window
wait "$player" || fail "The game did not quit cleanly when its window was closed."
has_saved || fail "Closing the window did not save."
