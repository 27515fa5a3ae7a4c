/*
 * Drives a building from its save record: Init loads the record and decides between an empty lot,
 * a site on offer and a working building. OnFrame then acts on the state, and in Working it fills
 * a timer that calls Action when a period is full. Stat changes refresh the record and the cached
 * work rate, which the timer reads. Pause and defeat events reach the looks through one handler,
 * while the timer asks TimeManager itself. Init must have found a record before damage can be
 * calculated.
 */
#include "game/battle/buildings/BuildingController.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/InGameManager.h"
#include "game/battle/monster/Monster.h"
#include "game/city/BuildingCost.h"
#include "game/city/BuildingManager.h"
#include "game/city/BuildingProgress.h"
#include "game/core/EventManager.h"
#include "game/core/StatBuff.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(BuildingController)

void BuildingController::OnCreated() {
    buildingID = Object().Name();
    m_SpriteRendererArray = Object().GetAllInChildren<SpriteRenderer>();
    // The first renderer found is taken as the building's own picture, so the order in the
    // hierarchy matters; at() throws if there is none.
    m_BuildingSpriteRenderer = m_SpriteRendererArray.at(0);
    m_CurrentSortingLayerName = m_BuildingSpriteRenderer->layer.name();
}

void BuildingController::OnEnabled() {
    Events().onChangeDefeat.Add(this, &BuildingController::OnChangePause);
    Events().onChangeBuildingGrade.Add(this, &BuildingController::OnBuildingGradeChanged);
    Events().onChangeStat.Add(this, &BuildingController::OnChangeStat);
    TimeManager::Instance().onChangePauseBuildingUnit.Add(this, &BuildingController::OnChangePause);
}

void BuildingController::OnDisabled() {
    // At teardown the managers may be gone before this object, so they are asked for only while
    // they exist.
    if (EventManager::hasInstance()) {
        Events().onChangeDefeat.RemoveAllOf(this);
        Events().onChangeBuildingGrade.RemoveAllOf(this);
        Events().onChangeStat.RemoveAllOf(this);
        Events().onAddStatBuff.RemoveAllOf(this);
        Events().onRemoveStatBuff.RemoveAllOf(this);
    }
    if (TimeManager::hasInstance()) TimeManager::Instance().onChangePauseBuildingUnit.RemoveAllOf(this);
    // The buff events were just dropped, so the next Init has to be free to subscribe again.
    m_ListensToBuffs = false;
    StopAllRoutines();
}

void BuildingController::Init(bool showGateFenceAni) {
    state = State::None;
    m_BuffCount = 0;
    DestroyProgress();
    LoadBuildingData();
    // A dungeon does not offer sites, so an unbuilt building stays a plain lot there. This path
    // also leaves the buff events unsubscribed.
    if (!save || (!IsBuilt() && Dungeon::isDungeon)) {
        ShowBuilding(ShowState::Before);
        return;
    }

    // The price tag and the timer need the record's figures up to date.
    OnChangeStat();
    if (IsBuilt()) {
        ReadyToWork();
        CreateBuildingUI();
    } else {
        OfferSite(showGateFenceAni);
    }
    if (Save().IsCurrentCityDefeated()) Pause();
    // Init can run more than once while enabled. A second subscription would count every buff
    // twice, so the flag lets only the first through.
    if (!std::exchange(m_ListensToBuffs, true)) {
        Events().onAddStatBuff.Add(this, &BuildingController::AddBuffEffect);
        Events().onRemoveStatBuff.Add(this, &BuildingController::RemoveBuffEffect);
    }
}

void BuildingController::LoadBuildingData() {
    const GameData& tables = GameData::Instance();
    if (!tables.buildings.contains(buildingID)) return;
    save = Save().GetBuilding(buildingID);
    if (!save) return;

    m_Data = tables.buildings.at(buildingID);
    m_CitySave = Save().currentCity();
    const auto& order = tables.cities.at(Save().currentCityID())->buildingOrderList;
    // In an order of five, index 4 is the last: 4 + 1 < 5 fails and the next id stays empty. A
    // negative index also counts as having no next building.
    const bool hasNext = save->buildingIndex >= 0 && save->buildingIndex + 1 < std::ssize(order);
    nextBuildingID = hasNext ? order[static_cast<size_t>(save->buildingIndex) + 1] : std::string();
}

bool BuildingController::IsBuilt() const {
    return save && save->level != 0;
}

NumberSet BuildingController::cost() const {
    return save ? save->cost : NumberSet();
}

NumberSet BuildingController::reward() const {
    return save ? save->damage() : NumberSet();
}

void BuildingController::OnTap() {
    BuildingManager::Instance().SelectBuilding(this);
}

void BuildingController::OnSelectedEvent() {
    onSelected.Raise();
    if (state == State::ReadyToBuild) InGamePopupManager::Instance().OpenBuildPopup(buildingID);
}

bool BuildingController::IsActive() const {
    return state == State::Working && !TimeManager::Instance().isPausedBuildingUnit();
}

void BuildingController::OnFrame() {
    switch (state) {
        case State::ReadyToBuild:
            if (m_BuildCost) m_BuildCost->UpdateUI();
            break;
        case State::ReadyToWork: StartToWork(); break;
        case State::Working: UpdateWork(); break;
        case State::None:
        case State::Opening: break;
    }
}

void BuildingController::StartToWork() {
    // Set before ShowProgress, as IsActive reads the state.
    state = State::Working;
    ShowProgress(IsActive());
}

void BuildingController::UpdateWork() {
    // Leaving early keeps the elapsed time, so after a pause or a fire the period goes on where it
    // stopped.
    if (!IsActive() || m_FireEvent || !InGameManager::Instance().started()) return;

    // The rate speeds up the clock instead of shortening the period: with a speed of 2 and a rate
    // of 1.5, a period is full after about 1.33 s.
    m_ElapsedTime += Time::Delta() * m_WorkRate;
    if (m_Progress) m_Progress->SetProgressValue(m_ElapsedTime, save->speed);
    const int periods = static_cast<int>(m_ElapsedTime / save->speed);
    if (periods < 1) return;

    save->startTime = DateTime::UtcNow();
    // What is left over is lost: 5 s gathered at a speed of 2 gives a count of 2, and the odd
    // second does not carry over.
    m_ElapsedTime = 0;
    Action(periods);
    m_CitySave->UpdateActionTime();
}

void BuildingController::AddElapsedTime(float seconds) {
    // The cap fills the current period at most: 3 s gathered plus 10 s at a speed of 5 gives 5, so
    // the next working frame acts once.
    if (IsBuilt()) m_ElapsedTime = std::min(m_ElapsedTime + seconds, save->speed);
}

// The base version plays one effect and raises one event however many periods have passed; an
// override can use the count.
void BuildingController::Action(int /*count*/) {
    EffectManager::Instance().CreateSpawnBuildingEffect(Position(), constructType);
    onAction.Raise();
}

// Multiplies the record's damage by the stat for the current monster's type, then applies the
// critical hit and the random spread. It needs a loaded record, which it does not check, and it
// sets isCritical on every call.
NumberSet BuildingController::CalculateDamage(bool& isCritical) const {
    const Stats& stats = Stats::Instance();
    NumberSet damage = save->damage() * NumberSet(stats.Get(Monster::Instance().monsterType));

    const auto bonusChance = static_cast<float>(stats.GetCriticalRatePercent(m_Data->buffTarget) * 0.01);
    // The stat is in percent and the record's rate a fraction: 25 percent adds 0.25 to the chance.
    isCritical = Random::Game().Value() < save->criticalRate() + bonusChance;
    if (isCritical) damage *= stats.GetCriticalDamageMultiplier(m_Data->buffTarget) * save->criticalDamageRate();

    const float spread = GameData::ConstantFloat(MetaData::k_ConstantID_DamageRandomPercent) * 0.01f;
    // A constant of 10 gives a factor between 0.9 and 1.1, rolled anew for each call.
    return damage * Random::Game().Range(1 - spread, 1 + spread);
}

void BuildingController::OnChangeStat() {
    if (!save) return;
    // The record recalculates first, because ReadStats copies its multipliers.
    save->UpdateStats();
    ReadStats();
}

void BuildingController::ReadStats() {
    m_WorkRate = static_cast<float>(save->speedMultiplier()) * static_cast<float>(save->speedMultiplierByCard());
}

void BuildingController::OnChangePause(bool isPaused) {
    if (isPaused) {
        Pause();
    } else {
        Resume();
    }
}

void BuildingController::Pause() {
    ShowProgress(false);
    SetAnimatorSpeed(0);
}

void BuildingController::Resume() {
    ShowProgress(true);
    SetAnimatorSpeed(1);
}

void BuildingController::SetAnimatorSpeed(float speed) {
    for (const auto& animator : Object().GetAllInChildren<Animator>(Search::All)) animator->speed = speed;
}

void BuildingController::SetFireEvent(bool isBurning) {
    // Set first, since it stops UpdateWork; the still picture or the moving figure comes back only
    // once the fire is out.
    m_FireEvent = isBurning;
    ShowProgress(IsActive());
    if (isBurning) {
        ShowGradeFigure(false);
    } else {
        SetBuildingSprite();
    }
}

void BuildingController::AddBuffEffect(const StatBuff& buff) {
    // IsBuilt comes first to protect m_Data as well, which is loaded only together with a record.
    if (!IsBuilt() || !buff.IsValidFor(*m_Data)) return;
    // One effect stands for all matching buffs: a new one replaces the old, and the count keeps it
    // on. With two buffs, the first to end leaves 1 and the effect stays; the second leaves 0 and
    // it goes off.
    if (m_BuffEffectObj) m_BuffEffectObj->SetActive(false);
    m_BuffEffectObj = EffectManager::Instance().CreateBuildingBuffEffect(Position(), constructType);
    ++m_BuffCount;
}

void BuildingController::RemoveBuffEffect(const StatBuff& buff) {
    if (!IsBuilt() || !buff.IsValidFor(*m_Data)) return;
    // A building that went up while the buff ran never counted it.
    m_BuffCount = std::max(0, m_BuffCount - 1);
    // The reference is cleared along with the effect, so a later buff does not switch off an
    // object that this building has given up.
    if (m_BuffCount == 0 && m_BuffEffectObj) std::exchange(m_BuffEffectObj, nullptr)->SetActive(false);
}
