/*
 * Sends out units from an object pool that belongs to the unit of the current grade. A grade
 * change runs LoadUnit, which fetches the bundle and has InstantiateUnits build a new pool, while
 * the old pool moves to m_PrevUnitObjectPools until a repeating check finds all its units idle.
 * Timed and tapped spawns both go through SpawnUnit, and do nothing until the building works and
 * has a pool. Destroying the component drops every pool and unloads its bundle.
 */
#include "game/battle/buildings/BuildingControllerUnit.h"

#include "engine/os/Random.h"
#include "engine/scene/ObjectPool.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/units/Unit.h"
#include "game/core/StatBuff.h"
#include "game/core/Stats.h"
#include "game/core/StringUtils.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(BuildingControllerUnit)
DEFINE_COMPONENT(BuildingControllerMain)

namespace {
constexpr float k_SpawnPeriod = 0.1f;
constexpr float k_CheckPrevUnitsInterval = 1;
constexpr float k_DefaultPathRadius = 0.6f;
constexpr auto k_CheckPrevUnits = "DestroyPrevUnits";

Vec2 RandomSpot(const BuildingControllerUnit::PathInfo& point) {
    // Only the sideways part is stretched: radius 0.6 with a widening of 2 spreads units up to 1.2
    // to either side but 0.6 up and down.
    return point.position + Random::Game().InsideUnitCircle() * point.radius * Vec2(point.widening, 1);
}
}  // namespace

void BuildingControllerUnit::OnCreated() {
    BuildingController::OnCreated();
    // SpawnUnit takes the front of this list, so it must never be empty. The fallback makes units
    // appear around the building itself.
    if (pathInfoList.empty()) pathInfoList.push_back({Position(), k_DefaultPathRadius});
}

void BuildingControllerUnit::OnDestroyed() {
    UnloadAllUnits();
}

void BuildingControllerUnit::Init(bool showGateFenceAni) {
    // Ends spawns and loads still under way, so that none of them carries on into the newly set up
    // state.
    StopAllRoutines();
    BuildingController::Init(showGateFenceAni);
}

void BuildingControllerUnit::ReadStats() {
    BuildingController::ReadStats();
    m_MoveSpeedMultiplier = static_cast<float>(Stats::Instance().Get(Stats::Key::MoveSpeed));
}

void BuildingControllerUnit::OnBuildingGradeChanged(const std::string& id) {
    if (id == buildingID) StartRoutine(LoadUnit());
}

Routine BuildingControllerUnit::LoadUnit() {
    LoadBuildingData();
    const std::string unitID = GameData::Instance().GetGradeUnitID(buildingID, save ? save->grade : 0);
    // Grades may share a unit, in which case the running pool stays. The check compares with
    // m_UnitID, which changes only when the new pool is made, after the bundle has loaded.
    if (unitID.empty() || unitID == m_UnitID) co_return;
    co_await AssetBundleLoader::LoadAssetBundle(GetUnitAssetBundleName(unitID));
    InstantiateUnits(unitID);
}

void BuildingControllerUnit::InstantiateUnits(const std::string& unitID) {
    const std::string bundle = GetUnitAssetBundleName(unitID);
    const auto group = AssetBundleLoader::LoadAsset<Template>(bundle, unitID + "Group");
    // Leaves before anything has changed, so a missing group keeps the former unit in service.
    if (!group) return;

    if (m_UnitObjectPool) {
        // m_UnitID still names the old unit here, so this has to happen before it is overwritten
        // below.
        m_PrevUnitObjectPools[m_UnitID] = m_UnitObjectPool;
        // Keeps a single check running however many old pools pile up, since each run looks at all
        // of them.
        CancelCalls(k_CheckPrevUnits);
        CallRepeating(k_CheckPrevUnitsInterval, k_CheckPrevUnitsInterval,
                      {this, &BuildingControllerUnit::DestroyPrevUnits}, k_CheckPrevUnits);
    }
    m_UnitObjectPool = Instantiate<ObjectPool>(group, &Object());
    m_UnitID = unitID;
    InGamePopupManager::Instance().CreateUnitUI(unitID, AssetBundleLoader::LoadAsset<Template>(bundle, unitID + "UI"));
}

void BuildingControllerUnit::DestroyPrevUnits() {
    for (const std::string& unitID : m_PrevUnitObjectPools.keys()) {
        ObjectPool& pool = *m_PrevUnitObjectPools.at(unitID);
        // A single active unit keeps its whole pool, and with it the bundle, for another round.
        if (!pool.IsAllDeactive()) continue;
        pool.RemoveAllEntry();
        // The pool and the unit UI were made from assets of the bundle, so both go before it is
        // unloaded.
        pool.Object().Destroy();
        InGamePopupManager::Instance().DestroyUnitUI(unitID);
        UnloadUnit(unitID);
        m_PrevUnitObjectPools.erase(unitID);
    }
    if (m_PrevUnitObjectPools.empty()) CancelCalls(k_CheckPrevUnits);
}

std::string BuildingControllerUnit::GetUnitAssetBundleName(std::string_view unitID) {
    // Bundles go by the lower-case ID, while the assets inside keep its case: a unit "Archer" has
    // "ArcherGroup" and "ArcherUI" in the bundle "archer".
    return ToLower(unitID);
}

void BuildingControllerUnit::UnloadUnit(std::string_view unitID) {
    AssetBundleLoader::UnloadLoadedAssetbundle(GetUnitAssetBundleName(unitID));
}

void BuildingControllerUnit::UnloadAllUnits() {
    if (m_UnitID.empty()) return;
    // Puts the current pool among the old ones, so that one loop clears them all. It also empties
    // m_UnitID, which turns a second call into a no-op.
    m_PrevUnitObjectPools[std::exchange(m_UnitID, {})] = std::exchange(m_UnitObjectPool, nullptr);
    for (const auto& [unitID, pool] : m_PrevUnitObjectPools) {
        if (pool) pool->Object().Destroy();
        UnloadUnit(unitID);
    }
    m_PrevUnitObjectPools.clear();
    CancelCalls(k_CheckPrevUnits);
}

bool BuildingControllerUnit::CanInvokeAction() const {
    return IsBuilt() && m_UnitObjectPool && state == State::Working;
}

void BuildingControllerUnit::Action(int count) {
    if (!CanInvokeAction()) return;
    BuildingController::Action(count);
    // A negative count stands for one unit. A count of 3 sends three, 0.1 s apart, and 0 sends
    // none although the base action has already run.
    StartRoutine(SpawnUnits(count < 0 ? 1 : count));
}

Routine BuildingControllerUnit::SpawnUnits(int count) {
    for (int spawned = 0; spawned < count; ++spawned) {
        SpawnUnit();
        co_await Seconds(k_SpawnPeriod);
    }
}

Ref<Unit> BuildingControllerUnit::SpawnUnit() {
    const Ref<SceneObject> object = GetObject(m_UnitID);
    if (!object) return nullptr;

    // The start and the first stop are separate random spots around the same point, so units
    // shuffle a little there before they set off.
    const Vec2 start = RandomSpot(pathInfoList.front());
    m_MovePositions.clear();
    for (const PathInfo& point : pathInfoList) m_MovePositions.push_back(RandomSpot(point));

    const Ref<Unit> unit = object->Get<Unit>();
    unit->Init(start, m_MovePositions, m_UnitID, *this);
    if (m_UnitBuffed) unit->AttachBuffEffect();
    return unit;
}

void BuildingControllerUnit::SpawnUnitWithDPS() {
    if (!CanInvokeAction()) return;
    BuildingController::Action(1);  // NOLINT(bugprone-parent-virtual-call): only the show, the unit follows
    const Ref<Unit> unit = SpawnUnit();
    if (!unit) return;

    const NumberSet dps = unit->dps();
    Save().tapDps += dps;
    // The lambda keeps the amount that was added, so a later change in DPS cannot make it take
    // away a different one: 30 plus 20 is 50, and goes back to 30. The floor at zero covers a
    // total that has been lowered in the meantime.
    unit->AddDieCallback([dps] { Save().tapDps = std::max(Save().tapDps - dps, NumberSet()); });
}

void BuildingControllerUnit::RemoveAllUnits() {
    if (m_UnitObjectPool) m_UnitObjectPool->Reset();
    for (const auto& [unitID, pool] : m_PrevUnitObjectPools) pool->Reset();
}

Ref<SceneObject> BuildingControllerUnit::GetObject(std::string_view typeName) {
    return m_UnitObjectPool ? m_UnitObjectPool->GetObject(typeName) : nullptr;
}

Ref<SceneObject> BuildingControllerUnit::GetObject_IncludePrevUnits(std::string_view typeName) {
    // The current pool gets the first say, and the old ones are tried only when it has nothing to
    // give.
    if (const auto object = GetObject(typeName)) return object;
    for (const auto& [unitID, pool] : m_PrevUnitObjectPools) {
        if (const auto object = pool->GetObject(typeName)) return object;
    }
    return nullptr;
}

bool BuildingControllerUnit::IsMeantForUnits(const StatBuff& buff) const {
    return std::ranges::count(buff.targets(), m_Data->buffTarget) > 0;
}

void BuildingControllerUnit::AddBuffEffect(const StatBuff& buff) {
    BuildingController::AddBuffEffect(buff);
    // The order carries the logic. A buff for others leaves the flag alone, and units already
    // buffed get no second effect. The flag is set even without a pool, so units spawned later
    // still get theirs in SpawnUnit.
    if (!IsMeantForUnits(buff) || std::exchange(m_UnitBuffed, true) || !m_UnitObjectPool) return;
    for (const auto& object : m_UnitObjectPool->GetObjectPoolList(m_UnitID)) object->Get<Unit>()->AttachBuffEffect();
}

void BuildingControllerUnit::RemoveBuffEffect(const StatBuff& buff) {
    BuildingController::RemoveBuffEffect(buff);
    if (!IsMeantForUnits(buff)) return;
    m_UnitBuffed = false;
    EffectManager::Instance().ResetUnitBuffEffect();
}

std::string BuildingControllerUnit::GetBuildingInfoText() const {
    return InfoText(save->grade, ShownDps());
}

std::string BuildingControllerUnit::GetBuildingInfoTextOfNextGrade() const {
    return InfoText(save->grade + 1, ShownDpsAfterNextBoost());
}

std::string BuildingControllerUnit::InfoText(int grade, NumberSet dps) const {
    const GameData& tables = GameData::Instance();
    // The name belongs to the unit of the grade asked for, so the text for the next grade may name
    // another unit. That grade must have an entry in the table.
    const std::string unitName = ToGameText(tables.units.at(tables.GetGradeUnitID(buildingID, grade))->nameTextID);
    return FormatGameText(MetaData::k_TextID_UI_Popup_Base_Info_Unit, unitName, FormatNumber(save->speed, 1),
                          dps * save->speed, dps);
}
