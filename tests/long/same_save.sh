#!/bin/bash
# The same seed gives the same save, byte for byte, over the whole game, too long for ./test: a new game that the bot
# plays for 15 hours, by which it has travelled in time five times and come through every city to the Moon; and the
# late saves that the monkey's long round starts from, each played by the bot and then by the monkey, with its
# restarts, kills and jumps of the clock. Each is played twice side by side and must leave the same store file; the
# first entry where two part is named. From the release build, two pairs at a time.
#   tests/long/same_save.sh [HOURS]      the bot's part is 15 hours unless said; logs go to build/long/same_save/
cd "$(dirname "$0")/../.." || exit 1
source tools/common.sh
hours=${1:-15}
NINJA_JOBS=${NINJA_JOBS:-3} build release playtest
logs=build/long/same_save
rm -rf "$logs"
mkdir -p "$logs"
# A copy, so that a build made meanwhile does not change the program under a running game. It finds the content from
# a folder beside the presets', as the monkey's round's copy does.
program=build/long/bin/playtest-release
mkdir -p build/long/bin
cp build/release/bin/playtest "$program"

plays=(
    "day 3 start fresh; bot ${hours}h"
    "dungeon 4 start save tests/saves/dungeon.json; bot 2h; monkey 60m"
    "heroes_london 6 start save tests/saves/heroes_london.json; bot 2h; monkey 60m"
    "moon_stage 8 start save tests/saves/moon_stage.json; bot 2h; monkey 60m"
)

# pair NAME SEED COMMANDS...: one game twice, and a line that says how it ended.
pair() {
    source tests/support/same_save.bash
    local name=$1 seed=$2
    shift 2
    if said=$(twice_alike "$program" "$logs" "$name" "$seed" "$*"); then
        echo "$said" | tail -1
    else
        echo "$said"
        echo "$name: FAILED"
    fi
}
export -f pair
export logs program

printf '%s\n' "${plays[@]}" | xargs -P 2 -L 1 bash -c 'pair "$@"' pair | tee "$logs/same_save.txt"
! grep -q FAILED "$logs/same_save.txt"
