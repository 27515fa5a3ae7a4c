#!/bin/bash
# A short careless run, twice with the same seed and a restart in the middle: it must pass, and leave the same store.
# First, the monkey must notice harm that is done on purpose.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# harmed TEXT COMMANDS [SEED]: the commands, then the monkey, must fail and say so.
harmed() {
    local output
    if output=$("$playtest" --seed "${3:-1}" --shots "$scratch" -e "$2" 2>&1) || [[ $output != *"$1"* ]]; then
        printf 'The monkey did not say "%s" after: %s\n%s\n' "$1" "$2" "$output" | tail -20
        exit 1
    fi
}

battle='start save tests/saves/tokyo_boss.json; include tests/play/enter.steps; until enemy.hittable within 20'
harmed 'spinner has been up' "$battle; call GlobalUI.ShowCommonLoadingUI; monkey 1m"
harmed 'stalled' 'start scene Gallery; monkey 6m'
# These seeds stay in the battle long enough for the next two: a restart, or a trip to another scene and back, rightly
# ends a pause and writes the counters afresh.
harmed 'nothing on screen to hold it' "$battle; call TimeManager.PauseAll; monkey 2m" 1
# A counter that changes with no operation on the wallet.
harmed 'the ledger: RodadCounter/rodadText has shown 98765' "$battle; call RodadCounter/rodadText.SetText 98765; monkey 1m" 3

# A rich late game: a balance as large as this save's does not change in its last digit with a hit, and counters,
# prices and rewards run to a hundred and forty digits. Eight minutes of careless play must find no harm in it.
if ! output=$("$playtest" --seed 7 --shots "$scratch" -e 'start save tests/saves/moon_stage.json; monkey 8m' 2>&1); then
    printf 'The monkey found harm in a rich game that plays on:\n%s\n' "$output" | tail -20
    exit 1
fi

# A short run from a new game, with a restart between its halves, twice: both must leave the same store. The late
# game's screens, played so, are same_save.sh's.
source "$(dirname "$0")/../support/same_save.bash"
twice_alike "$playtest" "$scratch" fresh 7 'start fresh; monkey 2m; restart; monkey 2m'
