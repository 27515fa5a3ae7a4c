/*
 * Maps the names used in tutorial rows to actions through one constant table. `Find` returns an
 * entry, and its `run` receives the manager and the row, whose text parameters are parsed only
 * then. An `AtOnce` entry calls no completion here. A `Later` entry hands that duty on: to a
 * callback, to one of the manager's own guides, or to whatever it has started.
 */
#include "game/tutorial/TutorialCommand.h"

#include "engine/core/Parse.h"
#include "engine/render/View.h"
#include "game/audio/BgmController.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/city/BuildingManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/city/screens/InfoPopup.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/shop/missions/MissionPopup.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/popups/NoticeBoard.h"

namespace {
using enum TutorialCommand::Completion;
using P = TutorialCommand::Parameter;
using Manager = TutorialManager&;
using Row = const TutorialData&;
// A short name for the table's lambdas. A flag that is neither "True" nor "False" therefore throws
// while the command runs.
constexpr auto FlagOf = &TutorialCommand::ParseFlag;

// The table marks this as `Later` and nothing here calls the manager, so the completion has to
// come from what `SpawnTutorial` starts.
void SpawnTutorialMonster(Manager, Row) {
    MonsterSpawner::Instance().SpawnTutorial();
    CommonSoundManager::Instance().bgmController->PlayBgm(MetaData::k_AssetBundle_Bgm_Wave, SameClipPlayType::Skip);
}

// Replaces the city's whole mission list instead of adding to it: the old missions go first, then
// the three parameters are added in column order. A current city must exist, as the pointer is
// dereferenced unchecked.
void SetMission(Manager, Row row) {
    CitySave& city = *Save().currentCity();
    city.RemoveAllMissions();
    for (const std::string& missionID : {row.param0, row.param1, row.param2}) city.AddMission(missionID);
}

// The order matters. The force flag is set before the save so that the saved state carries it, and
// `ignoreSave` is lifted for this one save only. It is left true afterwards, whatever it was
// before. The step completes through the callback given to the download prompt.
void AssetDownload(Manager manager, Row) {
    Save().SetForceAssetBundleDown(true);
    Save().ignoreSave = false;
    Save().SaveGameInfo();
    Save().ignoreSave = true;
    MainCanvasManager::Instance().ShowForceDownload({&manager, &TutorialManager::InvokeTutorialComplete});
}

/// The shards for a first artifact fly into the time machine, and are paid when they land.
void GainTimeShard(Manager manager, Row) {
    // The lesson goes on in the time machine, whose headquarters the back key may have closed before it spoke; the
    // battle's buttons take no taps but the guided one meanwhile, so only the lesson can open them again.
    if (HQManager& hq = HQManager::Instance(); !hq.isShown()) hq.ShowHQ(true);
    // Turns off input on the canvas of every listed guide button. The next button guide turns its
    // own canvas back on in `LiftButton`.
    manager.SetActiveAllUIRaycaster(false);
    // Runs after this function has returned. The reference captured is to the manager itself, not
    // to a local, so it stays valid for as long as the manager lives. The price is read on
    // landing, so the sum paid is the one that holds then, and the step completes only once the
    // shards are in the save.
    const auto land = [&manager] {
        Save().IncreaseTimeShard(Save().GetArtifactLotsCost());
        manager.InvokeTutorialComplete();
    };
    HQUIEffectManager::Instance().StartTimeShardAbsorb_Tutorial(View::size() / 2.0f, {&manager, land});
}

/// Exactly the price of the next hero, so that the lesson's draw can always be paid.
void GainMoonstone(Manager, Row) {
    // Paid before the animation starts, so the balance is already right while it plays. This
    // command is `AtOnce` and does not wait for the animation.
    Save().IncreaseMoonstone(Save().GetHeroLotsCost());
    InGamePopupManager::Instance().herosPopup->ShowMoonstoneAni();
}

// Shared by "CloseCard" and "CloseInfoAndCard". It reports no completion, so a `Later` command
// that uses it needs another source for one.
void CloseCardHand() {
    MainCanvasManager::Instance().kaijuCardUI->CloseCardDeck(0);
}

/// Coins for a city that has opened, offered in the headquarters' reward popup and paid as they fly in.
void OpenCityMoneyPopup(Manager manager, Row row) {
    // `param1` holds the number and `param0` the text ID. With "500" in `param1`, the popup shows
    // 500 as `NumberSet` formats it, and the same value is paid later. Parsing comes first, so a
    // bad number fails before the popup opens.
    const NumberSet amount(Parse<double>(row.param1));
    // The amount is captured by value because the popup calls this after the function has
    // returned.
    const auto pay = [&manager, amount] {
        // The headquarters' effects may be absent by the time the reward is taken. Only the flying
        // coins depend on them; the payment and the completion below happen either way.
        if (HQUIEffectManager::hasInstance()) HQUIEffectManager::Instance().StartCoinAbsorb({}, amount);
        Save().IncreaseCoin(amount, true, "opencity");
        manager.InvokeTutorialComplete();
    };
    HQPopupManager::Instance().OpenReceiveRewardPopup(GameData::Instance().GetText(row.param0), amount.ToString(), pay);
}

// clang-format off
const TutorialCommand k_Commands[] = {
    {"None", AtOnce, {}, [](Manager, Row) {}},
    {"Dialogue", Later, {P::Dialogue},
     [](Manager, Row row) { DialogueManager::Instance().AddDialogueWithID(row.param0); }},
    {"Execute", Later, {P::Executer},
     [](Manager manager, Row row) { manager.Execute(row.param0, row.afterDelay); }},
    {"NoticeShow", AtOnce, {P::Text},
     [](Manager manager, Row row) { manager.noticeBoard->Show(GameData::Instance().GetText(row.param0)); }},
    {"NoticeHide", AtOnce, {}, [](Manager manager, Row) { manager.noticeBoard->Hide(); }},
    {"OpenCityMoneyPopup", Later, {P::Text, P::Amount}, &OpenCityMoneyPopup},

    {"Guide", Later, {P::Button, P::OptionalText},
     [](Manager manager, Row row) { manager.GuideButton(row.param0, row.param1); }},
    {"GuideBuilding", Later, {P::Building, P::OptionalText},
     [](Manager manager, Row row) { manager.StartBuilding(row.param0, row.param1); }},
    {"GuideUpgrade", Later, {P::Count, P::Building},
     [](Manager manager, Row row) { manager.StartGuideUpgrade(Parse<int>(row.param0), row.param1); }},
    {"GuideConstruct", Later, {P::Building},
     [](Manager manager, Row row) { manager.StartGuideConstruct(row.param0); }},
    {"UpgradeInteractable", Later, {P::Building, P::Flag},
     [](Manager manager, Row row) { manager.UpgradeInteractable(row.param0, FlagOf(row.param1)); }},
    {"TapCount", Later, {P::Count, P::Text},
     [](Manager manager, Row row) { manager.StartTapCount(Parse<int>(row.param0), row.param1); }},

    {"CameraMoveToMonster", Later, {}, [](Manager manager, Row) { manager.CameraMoveToMonster(); }},
    {"CameraMoveToSurvivor", Later, {}, [](Manager manager, Row) { manager.CameraMoveToSurvivor(); }},
    {"CameraClearFocus", Later, {}, [](Manager manager, Row) { manager.CameraClearFocus(); }},

    {"OpenCardUI", AtOnce, {}, [](Manager, Row) { MainCanvasManager::Instance().OpenCardGroup(); }},
    {"SelectCity", AtOnce, {P::City}, [](Manager, Row row) { HQManager::Instance().SelectCity(row.param0); }},
    {"HQLinksInteractable", AtOnce, {P::Flag},
     [](Manager, Row row) { MainCanvasManager::Instance().SetHQLinksInteractable(FlagOf(row.param0)); }},
    {"UpdateHQButtonColor", AtOnce, {}, [](Manager, Row) { MainCanvasManager::Instance().UpdateHQButtonColor(); }},
    {"AssetDownload", Later, {}, AssetDownload},
    {"GainTimeShard", Later, {}, GainTimeShard},
    {"GainMoonstone", AtOnce, {}, GainMoonstone},

    {"SpawnTutorialMonster", Later, {}, SpawnTutorialMonster},
    {"SpawnWave", AtOnce, {}, [](Manager, Row) { MonsterSpawner::Instance().Spawn(); }},
    {"MonsterInvulnerable", AtOnce, {P::Flag},
     [](Manager, Row row) { Monster::Instance().damageable->SetInvulnerable(FlagOf(row.param0)); }},

    {"PauseBuilding", AtOnce, {P::Building},
     [](Manager, Row row) { BuildingManager::Instance().PauseBuilding(row.param0); }},
    {"ResumeBuilding", AtOnce, {P::Building},
     [](Manager, Row row) { BuildingManager::Instance().ResumeBuilding(row.param0); }},
    {"PauseBuildingUnit", AtOnce, {}, [](Manager, Row) { TimeManager::Instance().PauseBuildingUnit(); }},
    {"ResumeBuildingUnit", AtOnce, {}, [](Manager, Row) { TimeManager::Instance().ResumeBuildingUnit(); }},
    {"PauseBuildingAndMonster", AtOnce, {}, [](Manager, Row) { TimeManager::Instance().PauseAll(); }},
    {"ResumeBuildingAndMonster", AtOnce, {}, [](Manager, Row) { TimeManager::Instance().ResumeAll(); }},

    {"ConstructProgress", AtOnce, {}, [](Manager, Row) { BuildingManager::Instance().ConstructNextBuilding(); }},
    {"SetMission", AtOnce, {P::Mission, P::Mission, P::Mission}, SetMission},
    {"CloseInfoPopup", Later, {},
     [](Manager manager, Row) { manager.ClosePopupWhenLeft(*InGamePopupManager::Instance().infoPopup); }},
    {"CloseCard", AtOnce, {}, [](Manager, Row) { CloseCardHand(); }},
    {"CloseInfoAndCard", Later, {},
     [](Manager manager, Row) {
         // The hand closes without a wait. The step's completion comes from the call below, which
         // holds back while the player is still using the popup and reports even if the popup is
         // already closed.
         CloseCardHand();
         manager.ClosePopupWhenLeft(*InGamePopupManager::Instance().infoPopup);
     }},
    {"CloseMissionPopup", Later, {},
     [](Manager manager, Row) { manager.ClosePopupWhenLeft(*InGamePopupManager::Instance().missionPopup); }},
};
// clang-format on
}  // namespace

// Compares whole names, case included, so "guide" does not find "Guide". With a repeated name the
// first entry would win. The pointer leads into the constant table, so callers neither own it nor
// need to copy the entry.
const TutorialCommand* TutorialCommand::Find(std::string_view name) {
    const auto* command = std::ranges::find(k_Commands, name, &TutorialCommand::name);
    return command == std::end(k_Commands) ? nullptr : command;
}

bool TutorialCommand::ParseFlag(std::string_view text) {
    // The match is exact: "true", "1" and an empty cell all throw. A typing slip in the sheet thus
    // cannot pass for false.
    if (text != "True" && text != "False")
        throw std::invalid_argument(fmt::format("\"{}\" is not True or False", text));
    return text == "True";
}
