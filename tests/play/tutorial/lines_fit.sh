#!/bin/bash
# In every language, every line that a dialogue box shows fits it and is spoken.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

script=$(awk -F '\t' '/^Dialogue_/ {
    printf "say %s; wait 0.5; expect fits; expect voice.speaking; ", $1
    printf ($2 == "Small" ? "until hidden small; " : "tap skipButton; ")
}' content/tables/Dialogue/{tutorial,remarks}.tsv)

for language in en ko ja zh zt fr es; do
    "$playtest" --shots "$scratch" -e "language $language; start save tests/saves/tokyo_builder.json;
        include tests/play/enter.steps; until battle.started; wait 1; $script wait 0" || exit 1
done
