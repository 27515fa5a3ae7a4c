#include "game/stage_events/effects/GameCanvasManager.h"

#include "engine/os/Random.h"
#include "engine/scene/ObjectPool.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/stage_events/effects/TemplateChoice.h"
#include "game/ui/widgets/SetSimpleAnimatorAndText.h"

DEFINE_COMPONENT(GameCanvasManager)

namespace {
constexpr TemplateChoice<GameCanvasManager> k_DamageTexts[] = {
    {"Normal", &GameCanvasManager::damageTextPrefab},
    {"Bazooka", &GameCanvasManager::bazookaDamageTextPrefab},
    {"Tank", &GameCanvasManager::tankDamageTextPrefab},
    {"Critical", &GameCanvasManager::criticalDamageTextPrefab},
    {"ActiveSkill", &GameCanvasManager::activeSkillDamageTextPrefab},
    {"Hero", &GameCanvasManager::heroDamageTextPrefab},
    {"HeroEffect", &GameCanvasManager::heroEffectDamageTextPrefab}};
}  // namespace

void GameCanvasManager::CreateDamageText(std::string_view text, std::string_view damageType) {
    if (!isActive) return;
    if (const Template* prefab = ChooseTemplate(*this, k_DamageTexts, damageType)) CreateUIObject(text, prefab->name);
}

void GameCanvasManager::CreateUIObject(std::string_view text, std::string_view name) {
    const Ref<SceneObject> label = gameUIPool->GetObject(name);
    if (!label) return;
    Random& random = Random::Decoration();
    const float x = random.Range(damageTextLeft, damageTextRight);
    label->SetPosition({x, random.Range(damageTextBottom, damageTextTop)});
    label->Get<SetSimpleAnimatorAndText>()->Init(text);
}

Ref<SceneObject> GameCanvasManager::Show(const Asset<Template>& prefab, Vec2 position) {
    return isActive ? gameUIPool->GetObject(prefab->name, position) : nullptr;
}

Ref<SceneObject> GameCanvasManager::CreateBuildingTutorial(Vec2 position) {
    if (!isActive) return nullptr;
    const Ref<SceneObject> pointer = Instantiate(buildingTutorialPrefab, &Object());
    pointer->SetPosition(position);
    return pointer;
}

Ref<WorldCanvasBuildingUI> GameCanvasManager::AddBuildingUI(std::string_view buidlingID, Vec2 position,
                                                            BuildingController* controller) {
    const Ref<SceneObject> tag = gameUIPool->GetObject(buildingUIPrefab->name, position);
    if (!tag) return nullptr;
    const auto buildingUI = tag->Get<WorldCanvasBuildingUI>();
    buildingUI->Init(buidlingID, controller);
    return buildingUI;
}
