#!/bin/bash
# A day of play, too long for ./test: the bot plays 24 game hours in the release build, about five minutes, while the
# memory is sampled each game hour. It fails when the resident memory or any of the game's counts of objects, pages,
# routines and delayed calls kept growing over the second half.
#   tests/long/memory-24h.sh [MINUTES [SEED]]      1440 and seed 1 unless said; the log goes to
#                                                  build/long/memory-24h-SEED.log
cd "$(dirname "$0")/../.." || exit 1
source tools/common.sh
minutes=${1:-1440}
seed=${2:-1}
NINJA_JOBS=${NINJA_JOBS:-2} build release playtest
mkdir -p build/long
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/release/bin/playtest --data-dir "$data" --seed "$seed" --bot "$minutes" --memory 2>&1 |
    tee "build/long/memory-24h-$seed.log"
exit "${PIPESTATUS[0]}"
