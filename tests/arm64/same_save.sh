#!/bin/bash
# A day of the rules, played from a new game here and on 64-bit Arm under emulation: both must print the same figures
# and leave the same store, every stored section and the file itself the same byte for byte.
native="$1"
arm="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stored_entries="$(dirname "$0")/../support/stored_entries.py"

# play SEED NAME PROGRAM...: the figures go to NAME.txt, the stored entries to NAME.store.
play() {
    local seed=$1 name=$2
    shift 2
    "$@" --seed "$seed" --minutes 1440 --data-dir "$scratch/$name" >"$scratch/$name.txt" 2>"$scratch/$name.log" || {
        echo "The game on $name failed:"
        cat "$scratch/$name.log"
        exit 1
    }
    python3 "$stored_entries" "$scratch/$name" >"$scratch/$name.store"
}

# same WHAT FIRST SECOND: fails, showing where they part, unless both files are the same.
same() {
    cmp -s "$scratch/$2" "$scratch/$3" && return
    echo "The $1 differ between this machine and Arm:"
    diff "$scratch/$2" "$scratch/$3" | cut -c1-300 | head -40
    exit 1
}

for seed in 3 11; do
    play "$seed" "x86-$seed" "$native/rules-game"
    play "$seed" "arm-$seed" "$arm/emulate" "$arm/rules-game"
    same figures "x86-$seed.txt" "arm-$seed.txt"
    same "stored sections" "x86-$seed.store" "arm-$seed.store"
    cmp -s "$scratch/x86-$seed/preferences.db" "$scratch/arm-$seed/preferences.db" || {
        echo "The store files differ between this machine and Arm, although every section is the same."
        exit 1
    }
done

# A game that went nowhere would prove nothing.
entries=$(wc -l <"$scratch/arm-3.store")
stage=$(sed -n 's/^stage //p' "$scratch/arm-3.txt")
if ((entries < 20 || stage < 50)); then
    echo "The game stored only $entries entries and reached stage $stage:"
    cat "$scratch/arm-3.txt"
    exit 1
fi
if cmp -s "$scratch/arm-3.store" "$scratch/arm-11.store"; then
    echo "Two seeds left the same store, so the seed steers nothing."
    exit 1
fi
echo "On both machines, both seeds reached the same figures and the same store of $entries sections; stage $stage."
