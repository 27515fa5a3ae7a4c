#pragma once

#include "tools/playtest/Playthrough.h"

/// Every screen beyond the battle, reached as a player reaches it from the heavy battle once the city tour is over.
/// Each opens from where the one before left off, and the last comes back to the battle.
struct ScreenOnTour {
    const char* name;
    /// The taps that open it, and the wait until it shows.
    const char* open;
    /// What closes it again, if anything does before the next is opened.
    const char* close;
};

/// What the heavy battle's save lacks for the tour: a hero, cards to hold, and the next day, whose dungeon is in its
/// city and which brings a ticket, with the stage that opens that dungeon counted as reached. The welcome back after
/// the city tour is closed first.
constexpr const char* k_ScreenTourPrepare =
    "hero Hero_Pellumin66; own Card_Skitter 1 0 dealt; own Card_Spindle 1 0 dealt; own Card_Brinemaw 1 0; "
    "repeat follow until enemy.hittable within 30; enemy hit 1; wait 2; clock on 24h; wait 3";

constexpr ScreenOnTour k_ScreenTour[] = {
    // Whatever the new day offers over the battle is declined first.
    {"missions", "repeat follow until tappable Missions within 30; tap Missions; until visible missionPopup within 10",
     "back; until hidden missionPopup within 10"},
    {"heroes", "until tappable herosButton within 20; tap herosButton; until visible herosPopup within 10",
     "back; until hidden herosPopup within 10"},
    {"card hand", "until tappable closedCards within 20; tap closedCards; until visible openedCardsObject within 10",
     ""},
    {"card collection",
     "until tappable CardSelectButton within 10; tap CardSelectButton; until visible kaijuCardSelectPopup within 10",
     "back; until hidden kaijuCardSelectPopup within 10; if visible openedCardsObject then back; "
     "until hidden openedCardsObject within 10"},
    {"headquarters", "until tappable hqButton within 20; tap hqButton; until visible WorldMap within 10", ""},
    // The shop may open with an offer over it, which is declined.
    {"shop",
     "until tappable shopToggle within 10; tap shopToggle; until visible hqShop within 10; wait 1; "
     "repeat if tappable closeButton then tap closeButton until tappable hqShop/freeItem/button within 10",
     ""},
    {"card pack",
     "tap hqShop/freeItem/button; "
     "until tappable hqShop/cardPackAdsConfirmPanel/purchaseButton within 10; "
     "double tap hqShop/cardPackAdsConfirmPanel/purchaseButton; until visible gainCardPackPopup within 10; "
     "until tappable Pack within 15; tap Pack; until visible remainGroup within 10",
     "flip cards; back; until hidden Pack within 10; until tappable worldTab within 10; tap worldTab"},
    {"codex", "until tappable CollectionTab within 10; tap CollectionTab; until visible collectionpanel within 10",
     "until tappable worldTab within 10; tap worldTab"},
    {"time travel",
     "until tappable TimeTravelTab within 10; tap TimeTravelTab; until visible hqTimeTravelPanel within 10",
     "until tappable worldTab within 10; tap worldTab"},
    {"options", "until tappable optionsToggle within 10; tap optionsToggle; until visible hqOptionPanel within 10", ""},
    {"credits",
     "until tappable hqOptionPanel/creditButton within 10; tap hqOptionPanel/creditButton; "
     "until scene == Credit within 20",
     "until tappable exitButton within 10; tap exitButton; until scene == InGame within 20; "
     "until tappable hqButton within 20; tap hqButton; until visible WorldMap within 10"},
    {"operator room",
     "until tappable operatorButton within 10; tap operatorButton; until visible operatorRoomPopup within 10",
     "back; until hidden operatorRoomPopup within 10"},
    {"Moon", "until tappable moonButton within 10; tap moonButton; until visible areaButtonPanel within 10",
     "back; until hidden areaButtonPanel within 10"},
    {"dungeon",
     "until tappable movieStageButton within 10; tap movieStageButton; "
     "until tappable movieDungeonPopup/okButton within 10; tap movieDungeonPopup/okButton; "
     "until tappable movieDungeonReadyPopup/okButton within 10; tap movieDungeonReadyPopup/okButton; "
     "repeat if tappable commonYesNoPopup/okButton then tap commonYesNoPopup/okButton until dungeon.running within 20; "
     "until scene == InGame within 20; "
     "repeat if tappable skipButton then tap skipButton until enemy.hittable within 30",
     "until tappable dungeonExitButton within 10; tap dungeonExitButton; "
     "repeat if tappable commonYesNoPopup/okButton then tap commonYesNoPopup/okButton "
     "until not dungeon.running within 20; "
     "until scene == InGame within 20; until visible movieDungeonPopup within 40; back; "
     "until hidden movieDungeonPopup within 10"},
    {"event stage",
     "repeat clock on 1m until visible ufoEventButton within 60; tap ufoEventButton; "
     "until tappable selectCityPanel/enterButton within 10; tap selectCityPanel/enterButton; "
     "until scene == Brazil within 20; until tappable startDialogue/backgroundImage within 10; "
     "repeat tap startDialogue/backgroundImage until hidden startDialogue within 10; "
     "until hidden CountDown within 8; until tappable EventUfo within 5",
     "tap pauseButton; until tappable brazilExitPopup/okButton within 10; tap brazilExitPopup/okButton; "
     "until scene == InGame within 20; until tappable absentIncomePopup/cancelButton within 20; "
     "tap absentIncomePopup/cancelButton; until tappable hqButton within 20"},
};
