#!/bin/bash
# The monkey's long round, too long for ./test: eight seeds of an hour each under the sanitizers, two from a new game
# and two from each of three late saves, three at a time. Each must end with no crash, logged error, stuck spinner,
# leaked pause, stall, unbalanced ledger or screen left unseen.
#   tests/long/monkey-all.sh [MINUTES]      60 unless said; logs go to build/long/
cd "$(dirname "$0")/../.." || exit 1
source tools/common.sh
minutes=${1:-60}
NINJA_JOBS=${NINJA_JOBS:-3} build sanitize torvanax playtest
logs=build/long
mkdir -p "$logs"
# A copy, so that a build made meanwhile does not change the program under a running seed.
mkdir -p "$logs/bin"
cp build/sanitize/bin/playtest "$logs/bin/playtest"

runs=(
    "1 fresh" "2 fresh"
    "3 tests/saves/dungeon.json" "4 tests/saves/dungeon.json"
    "5 tests/saves/heroes_london.json" "6 tests/saves/heroes_london.json"
    "7 tests/saves/moon_stage.json" "8 tests/saves/moon_stage.json"
)

# run SEED START: one seed's hour, with its log and a line that says how it ended.
run() {
    local seed=$1 start=$2 data
    data=$(mktemp -d)
    local opening="start fresh"
    [[ $start != fresh ]] && opening="start save $start"
    # Each seed's pictures in a folder of its own, so that the picture of one failure does not replace another's.
    if "$logs/bin/playtest" --data-dir "$data" --shots "$logs/seed-$seed" -e "$opening" \
        --monkey "$seed" "$minutes" >"$logs/monkey-$seed.log" 2>&1; then
        echo "seed $seed from $start: passed. $(grep -h 'The monkey made' "$logs/monkey-$seed.log" | tail -1)"
    else
        echo "seed $seed from $start: FAILED, see $logs/monkey-$seed.log"
    fi
    rm -rf "$data"
}
export -f run
export logs minutes

printf '%s\n' "${runs[@]}" | xargs -P 3 -L 1 bash -c 'run "$0" "$1"' | tee "$logs/monkey-all.txt"
for seed in 1 2 3 4 5 6 7 8; do
    { grep -h "Never within reach" "$logs/monkey-$seed.log" || true; } | sed "s/^/seed $seed: /"
done
! grep -q FAILED "$logs/monkey-all.txt"
