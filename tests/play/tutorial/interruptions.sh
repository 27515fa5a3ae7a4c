#!/bin/bash
# At every step of every chain the player quits, or presses back and fumbles, and still gets a playable game.
playtest="$1/playtest"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
enter='include tests/play/enter.steps; until battle.started'
faults=0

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
        Tutorial_TorvanaxReady_*)
            start="start save tests/saves/tokyo_torvanax.json; $enter; forget $1"
            cause='repeat follow until enemy.hittable within 20; enemy hit 1' after='wait 0' ;;
        Tutorial_Shop_*)
            start="start save tests/saves/tokyo_offers.json; $enter; forget Tutorial_Shop_01"
            # The save's wave never dies, and a restart before the chain's end brings it back.
            cause='until enemy.hittable within 20; enemy hp 1; enemy hit 1'
            after="repeat follow until tappable infoButton within 60; until enemy.hittable within 20; enemy hp 1; enemy hit 1; $advance" ;;
        Tutorial_Card_* | Tutorial_AssignCard_*)
            local cards='forget Tutorial_Card_01; forget Tutorial_AssignCard_01; forget Tutorial_UseCard_03'
            start="start save tests/saves/tokyo_boss.json; $enter; $cards; enemy hp 1" after='wait 0' ;;
        Tutorial_UseCard_*)
            start="start save tests/saves/tokyo_cards.json; $enter; forget $1"
            cause='until tappable closedCards within 20; tap closedCards; until visible HandCard1; wait 0.5; drag HandCard1 by 0 -200; until visible useCard within 2' after='wait 0' ;;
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
    if ! output=$("$playtest" --shots "$scratch" -e "$start; $cause; follow to $step; $mishap; ${recover//$'\n'/;}" 2>&1); then
        printf 'At %s, after "%s":\n%s\n' "$step" "$mishap" "$output"
        faults=1
    fi
}

while IFS='|' read -r step trigger; do
    [[ -n $trigger ]] && chain=$step
    # The shop's lesson runs as a job of its own (shop_lesson.sh), so that each stays within the time a job is allowed.
    [[ -z ${2:-} && $step == Tutorial_Shop_* ]] && continue
    [[ $step == ${2:-*} ]] || continue
    check "$chain" "$step" "restart; $enter"
    check "$chain" "$step" 'back; wait 0.5; back; wait 0.5; back; wait 0.5; if visible exitPopup then back; wait 0.5; fumble 60'
done < <(awk -F '\t' '/^#/ { next } $1 == "tutorialID" { for (i = 1; i <= NF; i++) if ($i == "triggerKey") key = i; next }
                      { print $1 "|" $key }' content/tables/Tutorial/{opening,lessons,meetings,london,sydney,arizona,paris,newyork}.tsv)
exit $faults
