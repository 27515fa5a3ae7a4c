#!/bin/bash
# A short careless run, twice with the same seed and a restart in the middle: it must pass, and leave the same store.
# First, the monkey must notice harm that is done on purpose.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# harmed TEXT COMMANDS: the commands, then the monkey, must fail and say so.
harmed() {
    local output
    if output=$("$playtest" --seed 1 --shots "$scratch" -e "$2" 2>&1) || [[ $output != *"$1"* ]]; then
        printf 'The monkey did not say "%s" after: %s\n%s\n' "$1" "$2" "$output" | tail -20
        exit 1
    fi
}

battle='start save tests/saves/tokyo_boss.json; include tests/play/enter.steps; until enemy.hittable within 20'
harmed 'spinner has been up' "$battle; call GlobalUI.ShowCommonLoadingUI; monkey 1m"
harmed 'nothing on screen to hold it' "$battle; call TimeManager.PauseAll; monkey 2m"
harmed 'stalled' 'start scene Gallery; monkey 6m'
# A counter that changes with no operation on the wallet.
harmed 'the ledger: RodadCounter/rodadText has shown 98765' "$battle; call RodadCounter/rodadText.SetText 98765; monkey 1m"

# From a late save, a short run reaches the screens within reach, and says so.
"$playtest" --shots "$scratch" -e 'start save tests/saves/dungeon.json' --monkey 5 8 >"$scratch/tour.log" 2>&1 || {
    tail -30 "$scratch/tour.log"
    exit 1
}
grep -h "Screens seen" "$scratch/tour.log"

# play NAME: plays into a data folder of that name, and prints every stored entry.
play() {
    "$playtest" --seed 7 --shots "$scratch" --data-dir "$scratch/$1" \
        -e 'start fresh; monkey 2m; restart; monkey 2m' >"$scratch/$1.log" 2>&1 || {
        cat "$scratch/$1.log"
        exit 1
    }
    python3 "$(dirname "$0")/../support/stored_entries.py" "$scratch/$1"
}

play first >"$scratch/first.txt"
play second >"$scratch/second.txt"
entries=$(wc -l <"$scratch/first.txt")
if ((entries < 20)); then
    echo "Only $entries entries were stored:"
    cat "$scratch/first.txt"
    exit 1
fi
if ! cmp -s "$scratch/first.txt" "$scratch/second.txt"; then
    echo "The same seed left different stores:"
    diff "$scratch/first.txt" "$scratch/second.txt" | cut -c1-300
    exit 1
fi
echo "Both runs stored the same $entries entries."
