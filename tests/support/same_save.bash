# shellcheck shell=bash
# What the checks that one seed gives one save share: twice_alike, which plays the same commands twice side by side
# and compares what the two left in the store, byte for byte.

# twice_alike PLAYTEST FOLDER NAME SEED COMMANDS: plays the commands from an empty data folder under FOLDER/NAME-1 and
# another under FOLDER/NAME-2 at the same time, and fails, naming the first entry where they part, unless both stores
# are the same file. It fails as well when either game fails, or when the store it left is nearly empty. The screens
# that a monkey saw are shown.
twice_alike() {
    local playtest=$1 folder=$2 name=$3 seed=$4 commands=$5 run failed=0
    for run in 1 2; do
        "$playtest" --seed "$seed" --shots "$folder/$name-$run" --data-dir "$folder/$name-$run/data" -e "$commands" \
            >"$folder/$name-$run.log" 2>&1 &
    done
    for run in 1 2; do
        wait -n || failed=1
    done
    if ((failed)); then
        echo "$name: the game failed, with seed $seed, playing: $commands"
        for run in 1 2; do grep -v "the monkey's move" "$folder/$name-$run.log" | tail -25; done
        exit 1
    fi
    local compared
    if ! compared=$(python3 "$(dirname "${BASH_SOURCE[0]}")/same_store.py" "$folder/$name-1/data" "$folder/$name-2/data"); then
        echo "$name: the same seed $seed left two different saves, playing: $commands"
        echo "$compared"
        exit 1
    fi
    local entries
    entries=$(python3 "$(dirname "${BASH_SOURCE[0]}")/stored_entries.py" "$folder/$name-1/data" | wc -l)
    if ((entries < 20)); then
        echo "$name: only $entries entries were stored, which proves nothing."
        exit 1
    fi
    grep -h "Screens seen" "$folder/$name-1.log" | tail -1
    echo "$name: $compared"
}
