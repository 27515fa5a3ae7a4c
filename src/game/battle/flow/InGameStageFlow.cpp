/*
 * Carries a fight from defeat to the next try, and handles what a monster's death, its size and
 * random fires need along the way. TimeOverCoro and RevengeCoro share one pattern: fade out, wait,
 * change the stage behind the dark screen, wait again, then fade in. The first leaves a ruined
 * city and the second undoes it and spawns the enemy again. Dungeon::isDungeon splits most paths:
 * a city's defeat goes to the save, a dungeon's goes out as an event. Fires share one counter,
 * raised when a fire starts and lowered by its callback.
 */
#include "engine/os/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/ApplicationManager.h"
#include "game/audio/HapticManager.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/buildings/FireEventBuilding.h"
#include "game/battle/display/GroundManager.h"
#include "game/battle/flow/Boost.h"
#include "game/battle/flow/BossTimer.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/city/BuildingManager.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/LogLines.h"
#include "game/telemetry/W86Logger.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"

namespace {
/// The screen is dark after this long, and stays so for as long again while the stage is reset behind it.
constexpr double k_FadeOutTime = 1;
constexpr double k_FadeInTime = 1.2;

// Stage and city are read from the save at the moment of the call, so a call made after the save
// has moved on would log the wrong stage.
void LogBossResult(std::string result) {
    W86Logger::Log(BossLogLine{std::move(result), Save().stage(), Save().currentCityID()});
}

void DescribeLostFight(UserDungeonEndLog& log) {
    log.dungeonclear = "null";
    log.dungeonresult = "0";
    // The cast drops the fraction, so 12.9 seconds are logged as 12.
    log.elapsedtime = static_cast<int64_t>(BossTimer::Instance().clearTime());
    if (Dungeon::isDungeon) {
        log.dungeontype = "moviedungeon";
        log.fieldid = Dungeon::dungeonID;
        log.subfieldid = std::to_string(Dungeon::GetCurrentLevel());
        log.ApplyItemEquipArray();
    } else {
        log.dungeontype = Monster::Instance().monsterType;
    }
}

/// A dungeon's defeat lasts only as long as the scene.
void SetDefeated(bool isDefeated) {
    // The return only ends the function early, so that a dungeon's defeat does not reach the save
    // below.
    if (Dungeon::isDungeon) return Events().onChangeDefeat.Raise(isDefeated);
    Save().SetDefeat(isDefeated);
    Save().SaveCities();
}

// Meant to run while the screen is dark. ClearTheField is its counterpart.
void ShowRuinedCity() {
    MainCanvasManager& hud = MainCanvasManager::Instance();
    TimeManager::Instance().PauseBuildingUnit();
    GroundManager::Instance().ChangeFireEffect(true);
    hud.ShowDefeatUI();
    // The defeat screen is up but takes no input yet. TimeOverCoro turns input on once the picture
    // is back.
    hud.defeatUiCanvasGroup->blocksInput = false;
    BuildingManager::Instance().RemoveAllUnits();
    // Reset along with the removal of the units, as StartCoro does before it loads them.
    Save().tapDps = 0;
    InGamePopupManager::Instance().CloseAll();
    BossTimer::Instance().Clear();
}

void RequestFailurePlacement() {
    if (Monster::Instance().isTorvanax()) {
        OfferwallManager::RequestPlacement(OfferwallPlacement::TorvanaxBoss_Fail);
    } else {
        OfferwallManager::RequestPlacementStageFail(Save().currentCityID(), Save().stage());
    }
}

// Takes back the fire, the pause and the defeat screen of ShowRuinedCity, and removes the old
// enemy so that RevengeCoro can spawn a new one. It must run behind the dark screen.
void ClearTheField() {
    GroundManager::Instance().ChangeFireEffect(false);
    Monster::Instance().StopAttack();
    MonsterSpawner::Instance().Unload();
    TimeManager::Instance().ResumeAll();
    MainCanvasManager::Instance().HideDefeatUI();
}

Routine BossChallengeCoro() {
    MainCanvasManager::Instance().FadeOut();
    co_await Seconds(k_FadeOutTime);
    MainCanvasManager::Instance().FadeIn();
    // The spawn begins once the fade in has been started, whereas RevengeCoro starts its spawn
    // first.
    co_await MonsterSpawner::Instance().SpawnCoro();
}

bool IsRatingDue() {
    const SaveData::RateUs answer = Save().rateUs();
    // Remind is not a final answer, so a player who put the question off is asked again at the
    // next listed stage.
    if (answer == SaveData::RateUs::Rated || answer == SaveData::RateUs::Declined) return false;
    if (Dungeon::isDungeon || Save().isTorvanaxReady()) return false;
    // City and stage must both match one row: a row for stage 20 asks at stage 20 of that city,
    // not at 21 and not in another city.
    return std::ranges::any_of(GameData::Instance().rateUsList, [](const auto& row) {
        return row->cityID == Save().currentCityID() && row->stage == Save().stage();
    });
}

// Both answers of the popup end here, which lifts the pause that RateUs set. The pause is lifted
// only if a TimeManager still exists when the answer comes.
void AnswerRating(SaveData::RateUs answer) {
    Save().SetRateUs(answer);
    Save().SaveGameInfo();
    if (TimeManager::hasInstance()) TimeManager::Instance().ResumeAll();
}
}  // namespace

void InGameManager::OnTimeOver() {
    if (!Dungeon::isDungeon) {
        LogBossResult("failed");
        Events().onRequestAD.Raise(AdsType::DefenseFailureReward);
    }
    // The routine clears the boss timer in ShowRuinedCity, after its first wait. The log below
    // reads that timer's time, so it is sent right away.
    StartRoutine(TimeOverCoro());
    AnalyticsLogManager::SendLog<UserDungeonEndLog>(DescribeLostFight);
}

Routine InGameManager::TimeOverCoro() {
    MainCanvasManager& hud = MainCanvasManager::Instance();
    // Units stay on the field until ShowRuinedCity, so without this a late hit could still kill
    // the monster after the fight is lost.
    Monster::Instance().damageable->SetInvulnerable(true);
    Monster::Instance().StopAttack();
    if (Dungeon::isDungeon) hud.SetDungeonExitButtonInteractable(false, false);
    // Done before the first wait, so a city's defeat is already saved if the game is closed during
    // the fade.
    SetDefeated(true);
    hud.FadeOut();
    hud.SetCardDeckBlockRaycasts(false);
    hud.kaijuCardUI->CloseCardDeck(0);
    HapticManager::Haptic(&HapticConfig::bossTimeOver);
    co_await Seconds(k_FadeOutTime);

    // Counted from the start of the routine, the ruin is set up at 1 second, the fade in begins at
    // 2, and the defeat screen takes input at 3.2.
    ShowRuinedCity();
    co_await Seconds(k_FadeOutTime);

    hud.FadeIn();
    co_await Seconds(k_FadeInTime);

    hud.defeatUiCanvasGroup->blocksInput = true;
    // Tutorial and offer placement belong to city defeats; a dungeon has no more to do here.
    if (Dungeon::isDungeon) co_return;
    TriggerDefeatTutorial();
    RequestFailurePlacement();
}

void InGameManager::OnRevenge() {
    StartRoutine(RevengeCoro());
}

Routine InGameManager::RevengeCoro() {
    MainCanvasManager& hud = MainCanvasManager::Instance();
    hud.FadeOut();
    // Stays off until the last line, so the HUD cannot be used while the stage is being rebuilt.
    hud.SetBlocksRaycasts(false);
    co_await Seconds(k_FadeOutTime);

    ClearTheField();
    SetDefeated(false);
    // A new try in a dungeon begins like a first one: SetDungeonStartValues takes another ticket
    // and goes back to the first monster, which has to happen before the spawn below.
    if (Dungeon::isDungeon) {
        hud.ShowHeroButton();
        Mana::Instance().SetActive(true);
        SetDungeonStartValues();
    }
    co_await Seconds(k_FadeOutTime);

    // Only the dungeon spawn is waited for. The two city spawns are started and the fade in
    // follows at once.
    if (Dungeon::isDungeon) {
        co_await MonsterSpawner::Instance().SpawnMonsterCoro_Dungeon();
    } else if (Save().isTorvanaxReady()) {
        MonsterSpawner::Instance().SpawnTorvanax();
    } else {
        MonsterSpawner::Instance().Spawn();
    }
    hud.FadeIn();
    hud.SetBlocksRaycasts(true);
}

void InGameManager::BossChallenge() {
    StartRoutine(BossChallengeCoro());
}

void InGameManager::TorvanaxChallenge() {
    MainCanvasManager::Instance().torvanaxChallengeButton->SetActive(false);
    MonsterSpawner::Instance().SpawnTorvanax();
    // Saved together with the ready flag, this makes StartsDefeated treat a return to the city as
    // a loss if the player leaves during this fight.
    Save().SetIsTorvanaxSpawn(true);
    Save().SaveCities();
}

void InGameManager::OnMonsterDieStart() {
    if (Dungeon::isDungeon) return;
    Boost::Clear();
    const Monster& monster = Monster::Instance();
    if (Save().currentCityID() != MetaData::k_CityID_Moon) {
        if (monster.isTorvanax()) Save().SetIsTorvanaxReady(false);
        // With 10 stages per boss and 5 bosses per Torvanax, for example, the product is 50, so a
        // boss killed at stage 50 or 100 sets the flag and one at stage 60 does not. The flag of a
        // beaten Torvanax is cleared first, so that this line has the last word.
        if (monster.isBoss() && Save().stage() % (stagePerBoss() * bossPerTorvanax()) == 0) {
            Save().SetIsTorvanaxReady(true);
        }
    }
    if (monster.isGiant()) LogBossResult("success");
}

void InGameManager::AdjustScalePerBuilding() {
    float scale = monsterScale();
    if (Dungeon::isDungeon) {
        const std::vector<float>& factors = Dungeon::data().monsterScaleList;
        // A negative index turns into a huge number here and fails the range check, just like one
        // past the end. Both keep the plain scale; otherwise a scale of 1.2 with a factor of 1.5
        // gives 1.8.
        const auto index = static_cast<size_t>(Dungeon::GetCurrentMonsterIdx());
        if (index < factors.size()) scale *= factors[index];
    }
    for (const Ref<SceneObject>& target : scaleAdjustTargetTransformArray) target->SetLocalScale(scale);
}

void InGameManager::RateUs() {
    if (!IsRatingDue()) return;
    // The pause holds until AnswerRating runs, so each way out of the popup has to lead there.
    TimeManager::Instance().PauseAll();
    const auto rate = [] {
        ApplicationManager::OpenMarketPage();
        AnswerRating(SaveData::RateUs::Rated);
    };
    GlobalUI::Instance().popup()->OpenRateUsPopup(ToGameText("RateUs_Title"), ToGameText("RateUs_Message"),
                                                  ToGameText("RateUs_Button"), rate,
                                                  [] { AnswerRating(SaveData::RateUs::Remind); });
}

void InGameManager::TriggerFireEvent() {
    // The test for an empty list also protects the size() - 1 below, which would wrap around.
    if (preventFireEvent || fireEventMaxCount.empty()) return;
    const auto buildingCount = static_cast<size_t>(Save().currentCity()->buildingCount());
    // The limit depends on how many buildings the city has, and the last entry serves all higher
    // counts. With limits 0, 1, 2 and five buildings, index 2 is used and two fires may burn at
    // once.
    if (fireEventCount >= fireEventMaxCount[std::min(buildingCount, fireEventMaxCount.size() - 1)]) return;

    std::vector<Ref<FireEventBuilding>> ready = fireEventBuildings;
    // Works on a copy, so buildings that are gone or busy are skipped this time but stay in the
    // member list.
    std::erase_if(ready, [](const Ref<FireEventBuilding>& building) { return !building || !building->isReady(); });
    if (ready.empty()) return;
    // Counted before the fire starts, so the count stays right even if the callback comes back at
    // once.
    ++fireEventCount;
    Random::Game().Pick(ready)->FireEvent({this, [this] { --fireEventCount; }});
}

void InGameManager::TriggerFireEvent_Boss() {
    // The draw comes before the limits, so a lucky draw may still start no fire.
    if (Random::Game().Value() < fireEventRate_Boss) TriggerFireEvent();
}

void InGameManager::TriggerFireEvent_Torvanax() {
    if (Random::Game().Value() < fireEventRate_Torvanax) TriggerFireEvent();
}

void InGameManager::TriggerDefeatTutorial() {
    // The first trigger is used until its tutorial is finished, so more than one defeat can count
    // as the first.
    const bool hasLostBefore = Save().IsFinishedTutorial(MetaData::k_TutorialID_Defeat);
    TutorialManager::Instance().Trigger(
        hasLostBefore ? MetaData::k_TutorialTriggerType_DefeatSecond : MetaData::k_TutorialTriggerType_Defeat, 0);
}

// Shared by the first start of a dungeon and by each revenge. The ticket is saved at once, so
// closing the game afterwards does not bring it back.
void InGameManager::SetDungeonStartValues() {
    Save().DecreaseTicket(1);
    Save().SaveCore();
    Dungeon::ResetMonsterIdx();
    MainCanvasManager::Instance().kaijuCardUI->ResetCardCoolTimes_Dungeon();
}
