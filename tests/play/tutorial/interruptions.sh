#!/bin/bash
# At every step of every chain the player quits, or presses back and fumbles, and still gets a playable game.
# The checks are independent games, so a few run at once; each failure is written to a file of its own.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
enter='include tests/play/enter.steps; until battle.started'
at_once=${INTERRUPTIONS_AT_ONCE:-4}
checks=0
# The sheets whose chains are tried; another script may name others, so that each stays within its time.
read -ra sheets <<< "${TUTORIAL_SHEETS:-opening lessons codex meetings london sydney arizona paris newyork dungeon}"
chain_files=("${sheets[@]/#/content/tables/Tutorial/}")
chain_files=("${chain_files[@]/%/.tsv}")

# Sets `start` (a game in which the chain is still to come), `cause` (what brings it on) and `after` (what must then work).
stage_chain() {
    local outmatched="start save tests/saves/tokyo_outmatched.json; $enter; forget $1"
    local advance='remember save.stage as before; repeat follow until save.stage > before within 90'
    # A fumble may already have pressed the revenge button.
    local revenge='repeat follow until tappable revengeButton or not save.defeated
        if save.defeated then tap revengeButton; until not save.defeated; until enemy.hittable within 20'
    cause='wait 0' after="$advance"
    case $1 in
        Tutorial_Survivor_*) start=$outmatched after='wait 0' ;;
        Tutorial_Defeat_*) start="$outmatched; enemy hp 1e30; enemy boss Brinemaw" after=$revenge ;;
        Tutorial_FirstMeet_Torvanax) start=$outmatched cause='call InGameManager.TorvanaxChallenge' after='wait 0' ;;
        Tutorial_FirstMeet_*) start=$outmatched cause="enemy boss ${1##*_}" after='wait 0' ;;
        Tutorial_EnterCity_London)
            start="start save tests/saves/cities_open.json; $enter; forget $1"
            cause='city London_New; until count LondonScenery == 1 within 20' after='wait 0' ;;
        Tutorial_Hero_*)
            start="start save tests/saves/heroes_london.json; $enter"
            cause='city London_New; until count LondonScenery == 1 within 20
                repeat follow until tutorial.finished contains Tutorial_EnterCity_London within 30' after='wait 0' ;;
        Tutorial_SelectHero_* | Tutorial_FinishHero_*)
            start="start save tests/saves/heroes_london.json; $enter"
            cause='city London_New; until count LondonScenery == 1 within 20
                repeat follow until tutorial.finished contains Tutorial_Hero_01 within 60' after='wait 0' ;;
        Tutorial_TorvanaxReady_*)
            start="start save tests/saves/tokyo_torvanax.json; $enter; forget $1"
            cause='repeat follow until enemy.hittable within 20; enemy hit 1' after='wait 0' ;;
        Tutorial_Shop_*)
            start="start save tests/saves/tokyo_offers.json; $enter; forget Tutorial_Shop_01"
            # The save's wave never dies, and a restart before the chain's end brings it back.
            cause='until enemy.hittable within 20; enemy hp 1; enemy hit 1'
            after="repeat follow until tappable infoButton within 60; until enemy.hittable within 20; enemy hp 1; enemy hit 1; $advance" ;;
        Tutorial_Card_* | Tutorial_AssignCard_*)
            # Cut short, the lesson starts over, until the first card is in the deck.
            local cards='forget Tutorial_Card_01; forget Tutorial_AssignCard_01; forget Tutorial_UseCard_03'
            start="start save tests/saves/tokyo_boss.json; $enter; $cards; enemy hp 1"
            after='repeat follow until tutorial.finished contains Tutorial_AssignCard_01 within 60' ;;
        Tutorial_Collection_*)
            # Cut short, the codex's lesson comes again at the next look.
            local codex='until tappable hqButton or visible hqRoot within 20; if tappable hqButton then tap hqButton; until tappable CollectionTab; if not visible collectionpanel then tap CollectionTab'
            start="start save tests/saves/tokyo_cards.json; $enter; forget $1" cause=$codex
            after="$codex; until tutorial.running or tutorial.finished contains $1
                repeat follow until tutorial.finished contains $1 within 30" ;;
        Tutorial_Achievement_*)
            start="start save tests/saves/tokyo_torvanax.json; $enter; forget $1" cause='skip 1' after='wait 0' ;;
        Tutorial_UseCard_*)
            start="start save tests/saves/tokyo_cards.json; $enter; forget $1"
            cause='until tappable closedCards within 20; tap closedCards; until visible HandCard1; wait 0.5; drag HandCard1 by 0 -200; until visible useCard within 2' after='wait 0' ;;
        Tutorial_TimeTravel_0*)
            # The lesson comes on with the city, at the level that opens the time machine.
            start="start save tests/saves/tokyo_late.json; $enter; forget Tutorial_TimeTravel_0; restart; $enter"
            after='wait 0' ;;
        Tutorial_TimeTravel_1*)
            start="start save tests/saves/tokyo_timetravel.json; $enter"
            cause='call InGameManager.TestAfterTimeTravel' after='wait 0' ;;
        Tutorial_MovieDungeon_*)
            start="start save tests/saves/dungeon.json; $enter; forget Tutorial_MovieDungeon_01"
            cause='skip 2; until tappable hqButton within 20; tap hqButton'
            after='wait 1; if visible hqRoot then call HQ.Close' ;;
        *) start="start fresh; $enter" ;;
    esac
}

check() {
    local chain=$1 step=$2 mishap=$3 output
    stage_chain "$chain"
    local recover="repeat follow until tutorial.finished contains Tutorial_FirstUpgrade_01 within 60
        repeat follow until not tutorial.running within 30; expect not save.blocked; $after
        repeat follow until pauses.units == 0 within 30; repeat follow until pauses.monsters == 0 within 30
        repeat follow until camera.focuses == 0 within 30; repeat follow until tappable infoButton within 30"
    if ! output=$("$playtest" --shots "$scratch/shots$checks" -e "$start; $cause; follow to $step; $mishap; ${recover//$'\n'/;}" 2>&1); then
        printf 'At %s, after "%s":\n%s\n' "$step" "$mishap" "$output" > "$scratch/fault$checks"
    fi
}

# Starts a check in the background once fewer than $at_once are running.
start_check() {
    while (( $(jobs -rp | wc -l) >= at_once )); do wait -n; done
    checks=$((checks + 1))
    check "$@" &
}

while IFS='|' read -r step trigger; do
    [[ -n $trigger ]] && chain=$step
    # The shop's lesson runs as a job of its own (shop_lesson.sh), so that each stays within the time a job is allowed.
    [[ -z ${2:-} && $step == Tutorial_Shop_* ]] && continue
    [[ $step == ${2:-*} ]] || continue
    start_check "$chain" "$step" "restart; $enter"
    start_check "$chain" "$step" 'back; wait 0.5; back; wait 0.5; back; wait 0.5; if visible exitPopup then back; wait 0.5; fumble 60'
done < <(awk -F '\t' '/^#/ { next } $1 == "tutorialID" { for (i = 1; i <= NF; i++) if ($i == "triggerKey") key = i; next }
                      { print $1 "|" $key }' "${chain_files[@]}")
wait
faults=("$scratch"/fault*)
[[ -e ${faults[0]} ]] || exit 0
cat "${faults[@]}"
exit 1
