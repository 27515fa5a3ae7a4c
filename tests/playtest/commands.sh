#!/bin/bash
# Play scripts are only worth something if they fail when they should, and say why.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

# check STATUS TEXT COMMANDS: the commands end with that status and print that text.
check() {
    local output status
    output=$("$playtest" --shots "$scratch" -e "start scene Pointing; $3" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        printf 'Wanted status %s and "%s" from: %s\nGot %s: %s\n' "$1" "$2" "$3" "$status" "$output"
        faults=1
    fi
}

check 0 passed 'tap go; expect text status == Went; tap crate; expect visible "Crate"; tap "Row 2"; expect text status == 2'
check 0 passed 'size 540 1200; tap 270 600; expect text status contains We; expect hidden away or visible nothing'
check 0 passed 'expect hidden "Row 10"; repeat swipe list by 0 -200 until tappable "Row 10"; reveal "Row 1"; tap row[1]'
check 0 passed 'if visible away then tap dead; expect not dead.interactable; expect count go == 1'
check 0 passed 'tap go; remember text status as before; restart; kill after 1h; expect text status != before'
check 0 passed 'away 2h; expect time > 7200'

check 1 'the game logged an error' 'tap faulty'
check 1 'the control dead is disabled' 'tap dead'
check 1 'it is inactive' 'tap away'
check 1 'covered by screen/cover' 'call cover.SetActive true; tap go'
check 1 'covered by screen/cover' 'call cover.SetActive true; tap crate'
check 1 'scrolled out of view' 'tap "Row 10"'
check 1 'screen/status' 'tap statusText'
check 1 'it is "Ready", against "Went"' 'until text status == Went within 1'
check 1 'is not understood here' 'wait 1 2'
check 1 'only save.' 'expect save.stagee > 0'

printf 'wait 1\nrestart\nexpect scene == Other\n' > "$scratch/inner.steps"
check 1 'inner.steps:3: expect scene == Other' "include $scratch/inner.steps"
exit $faults
