#include "game/stage_events/effects/GameCanvasManager.h"

#include "engine/os/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Text.h"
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

/// Places drawn for a number before it settles for the least crowded one.
constexpr int k_PlaceTries = 8;
/// The width of a character of a number, against its font size, and the room its outline takes.
constexpr float k_CharacterWidth = 0.58f;
constexpr float k_OutlineRoom = 0.4f;
constexpr float k_LineHeight = 1.05f;
/// How far a number rises before it is gone, in its own units: it claims the whole way up.
constexpr float k_Rise = 70;

/// The rectangle on the screen that a number's characters cover, which is much narrower than its box; with the rise,
/// the whole way that they have yet to go.
Rect Footprint(SceneObject& label, bool withRise = true) {
    Text& text = *label.Get<Text>();
    const Rect box = text.ScreenRect();
    const float scale = box.Size().y / std::max(text.Size().y, 1.0f);
    const auto characters = static_cast<float>(text.GetText().size());
    const Vec2 size{text.FontSize() * (k_CharacterWidth * characters + k_OutlineRoom), text.FontSize() * k_LineHeight};
    Rect footprint = Rect::Around(box.Center(), size * scale);
    if (withRise) footprint.max.y += k_Rise * scale;
    return footprint;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    return shared.IsEmpty() ? 0 : shared.Size().x * shared.Size().y;
}
}  // namespace

void GameCanvasManager::CreateDamageText(std::string_view text, std::string_view damageType) {
    if (!isActive) return;
    if (const Template* prefab = ChooseTemplate(*this, k_DamageTexts, damageType)) CreateUIObject(text, prefab->name);
}

void GameCanvasManager::CreateUIObject(std::string_view text, std::string_view name) {
    const Ref<SceneObject> label = gameUIPool->GetObject(name);
    if (!label) return;
    label->Get<SetSimpleAnimatorAndText>()->Init(text);
    // A crowded box would pile the numbers into clumps that nobody can read.
    if (!PlaceDamageText(*label)) MergeIntoNeighbour(*label);
}

bool GameCanvasManager::PlaceDamageText(SceneObject& label) {
    Random& random = Random::Decoration();
    Vec2 best{0};
    float bestCrowding = std::numeric_limits<float>::max();
    for (int attempt = 0; attempt < k_PlaceTries && bestCrowding > 0; ++attempt) {
        const float x = random.Range(damageTextLeft, damageTextRight);
        const Vec2 place{x, random.Range(damageTextBottom, damageTextTop)};
        label.SetPosition(place);
        if (const float crowding = Crowding(label); crowding < bestCrowding) {
            best = place;
            bestCrowding = crowding;
        }
    }
    label.SetPosition(best);
    return bestCrowding == 0;
}

void GameCanvasManager::MergeIntoNeighbour(SceneObject& label) {
    const Rect mine = Footprint(label);
    Ref<SceneObject> neighbour;
    float mostHidden = 0;
    for (const Ref<SceneObject>& other : ShownDamageTexts()) {
        if (other.Get() == &label) continue;
        if (const float hidden = OverlapArea(mine, Footprint(*other)); hidden > mostHidden) {
            neighbour = other;
            mostHidden = hidden;
        }
    }
    if (!neighbour) return;
    // The latest hit takes the place of the number it would hide most, so one number stands there, not two.
    label.SetPosition(neighbour->Position());
    neighbour->SetActive(false);
}

std::vector<Ref<SceneObject>> GameCanvasManager::ShownDamageTexts() const {
    std::vector<Ref<SceneObject>> shown;
    for (const TemplateChoice<GameCanvasManager>& choice : k_DamageTexts) {
        for (const Ref<SceneObject>& label : gameUIPool->GetObjectPoolList((this->*choice.prefab)->name)) {
            if (label && label->IsActiveInHierarchy()) shown.push_back(label);
        }
    }
    return shown;
}

std::pair<int, int> GameCanvasManager::CountCrowdedDamageTexts() {
    const std::vector<Ref<SceneObject>> shown = ShownDamageTexts();
    const auto isCrowded = [&](const Ref<SceneObject>& label) {
        const Rect mine = Footprint(*label, false);
        if (IsKeptOut(mine)) return true;
        return std::ranges::any_of(shown, [&](const Ref<SceneObject>& other) {
            return other != label && OverlapArea(mine, Footprint(*other, false)) > 0;
        });
    };
    return {static_cast<int>(shown.size()), static_cast<int>(std::ranges::count_if(shown, isCrowded))};
}

float GameCanvasManager::Crowding(SceneObject& label) {
    const Rect mine = Footprint(label);
    float crowding = 0;
    for (const Ref<SceneObject>& other : ShownDamageTexts()) {
        if (other.Get() != &label) crowding += OverlapArea(mine, Footprint(*other));
    }
    if (IsKeptOut(mine)) crowding += OverlapArea(mine, damageTextKeepOut->ScreenRect()) * k_PlaceTries;
    return crowding;
}

bool GameCanvasManager::IsKeptOut(const Rect& footprint) {
    return damageTextKeepOut && damageTextKeepOut->IsActiveInHierarchy() && damageTextKeepOut->IsEnabled() &&
           OverlapArea(footprint, damageTextKeepOut->ScreenRect()) > 0;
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
