#!/bin/bash
# The same seed gives the same save, byte for byte: a late game played twice, first by the bot and then by the monkey,
# with its restarts, kills and jumps of the clock, through the cities, the shop, the cards, the Moon, the dungeon and a
# time travel, must leave the same store file; and the monkey reaches every screen within its reach, the UFO event
# stage among them.
# tests/long/same_save.sh plays the whole game so.
source "$(dirname "$0")/../support/same_save.bash"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

twice_alike "$1/playtest" "$scratch" late 5 'start save tests/saves/dungeon.json; bot 3m; monkey 8m'
# The event stage opens only in its window of the day, which the monkey has to set the clock into.
if ! grep -q "Screens seen.*UFO event stage" "$scratch/late-1.log"; then
    echo "late: the monkey never reached the UFO event stage"
    exit 1
fi
