#!/bin/bash
# An error that ends the start shows its sentence in a box of its own as well as on standard error, since a player who
# started the game from the desktop sees no terminal, and the game still ends in a failure once the box is closed.
set -u
game="$1/torvanax"
source "$(dirname "$0")/../../support/display.bash"

start_display 800 900

# The windows called Torvanax, and those of them that are not among the ids given.
windows() { xwininfo -root -tree | awk '/"Torvanax"/ {print $1}'; }
new_windows() { windows | grep -vxF -e "${1:-none}"; }

# fails_in_a_box SENTENCE OPTIONS...: the game shows a box besides its window, if any, and fails when it is closed.
fails_in_a_box() {
    local sentence=$1 before box
    shift
    before=$(windows)
    "$game" "$@" 2>"$scratch/log" &
    local player=$!
    started+=("$player")
    eventually "No box opened for: $*" new_windows "$before"
    kill -0 "$player" 2>/dev/null || fail "The game did not wait for the box to be closed: $*"
    box=$(new_windows "$before")
    xdotool windowactivate --sync "$box" key Return
    wait "$player" && fail "The game succeeded after: $*"
    grep -q "$sentence" "$scratch/log" || fail "Wanted \"$sentence\" on standard error for: $*"
}

printf '[netwrk]\nca_file = "x.pem"\n' >"$scratch/unknown.toml"
fails_in_a_box '"netwrk.ca_file" is not a setting' --data-dir "$scratch/data" --settings "$scratch/unknown.toml"

"$game" --data-dir "$scratch/data" --scene Pointing 2>"$scratch/first.log" &
first=$!
started+=("$first")
eventually "The first copy opened no window." new_windows
fails_in_a_box 'already running' --data-dir "$scratch/data"
kill -0 "$first" || fail "The first copy did not go on."
kill -TERM "$first"
wait "$first" || fail "The first copy did not quit cleanly."
