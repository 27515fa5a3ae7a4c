#!/bin/bash
# A day of play on three seeds at once, in the release build: tests/pace_days.play, whose figures docs/balance.md
# gives. Each seed takes about five minutes.
#   tests/long/pace-days.sh [SEED...]      1 2 3 unless said; logs go to build/long/
cd "$(dirname "$0")/../.." || exit 1
source tools/common.sh
seeds=("$@")
[[ ${#seeds[@]} -eq 0 ]] && seeds=(1 2 3)
NINJA_JOBS=${NINJA_JOBS:-3} build release playtest
logs=build/long
mkdir -p "$logs/bin"
# A copy, so that a build made meanwhile does not change the program under a running seed.
cp build/release/bin/playtest "$logs/bin/playtest-pace"

run() {
    local seed=$1
    if "$logs/bin/playtest-pace" --seed "$seed" tests/pace_days.play >"$logs/pace-days-$seed.log" 2>&1; then
        echo "seed $seed: passed"
    else
        echo "seed $seed: FAILED, see $logs/pace-days-$seed.log"
    fi
    sed -n '/^After /,$p' "$logs/pace-days-$seed.log" | sed "s/^/  seed $seed: /"
}
export -f run
export logs

printf '%s\n' "${seeds[@]}" | xargs -P 3 -L 1 bash -c 'run "$0"' | tee "$logs/pace-days.txt"
! grep -q FAILED "$logs/pace-days.txt"
