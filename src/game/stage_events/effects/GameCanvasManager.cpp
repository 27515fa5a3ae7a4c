#include "game/stage_events/effects/GameCanvasManager.h"

#include "engine/animation/Animator.h"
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
/// How far a number rises before it is gone, in its own units; the big ones rise furthest.
constexpr float k_Rise = 70;
/// Digits fill about this share of their line; the rest is room above and below that hides nothing.
constexpr float k_DigitHeight = 0.75f;
/// A number pops up to this much of its size as it appears, and the numbers want a little room between them.
constexpr float k_PopRoom = 1.25f;
/// A number that has faded below this no longer hides what lies behind it, nor is it read.
constexpr float k_SeenOpacity = 0.3f;
/// The countdown's digit slams in from this much of its size at each second.
constexpr float k_KeepOutSlam = 1.7f;
/// The countdown's digit weighs far more than any crowding, so that a free place beside it always wins.
constexpr float k_KeepOutWeight = 1000;

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    return shared.IsEmpty() ? 0 : shared.Size().x * shared.Size().y;
}

/// How strongly the object shows, with the fades of the widgets above it.
float SeenOpacity(const SceneObject& object) {
    float opacity = 1;
    for (const SceneObject* it = &object; it; it = it->Parent()) {
        if (const Widget* widget = Widget::Of(*it)) opacity *= widget->opacity;
    }
    return opacity;
}

/// The upright rectangle of the widget on the screen, with the scales and turns that it and those above it are
/// animated to taken out, but not their moves.
Rect RestingRect(Widget& widget) {
    // Called for every pair of numbers on screen, so the list keeps its room from call to call.
    static std::vector<std::pair<SceneObject*, Pose>> posed;
    posed.clear();
    for (SceneObject* it = &widget.Object(); it; it = it->Parent()) {
        posed.emplace_back(it, it->AnimatedPose());
        it->SetAnimatedPose({.offset = it->AnimatedPose().offset});
    }
    const Rect rect = widget.ScreenRect();
    for (const auto& [object, pose] : posed) object->SetAnimatedPose(pose);
    return rect;
}

/// The size of a number's characters and of its label in its own units, which its place on the screen leaves as they
/// are. The rectangle of the label is far wider than its characters.
struct Characters {
    float labelHeight = 1;
    Vec2 size{0};

    Characters(Text& text, float lineShare)
        : labelHeight(std::max(text.Size().y, 1.0f)),
          size(text.ContentSize() * Vec2(1, lineShare) + 2 * text.outline) {}
};

/// Where a number's characters lie on the screen, given where its label rests; `pixels` is the screen's length of one
/// of the number's own units.
Rect FootprintIn(const Rect& box, const Characters& characters, float& pixels) {
    pixels = box.Size().y / characters.labelHeight;
    return Rect::Around(box.Center(), characters.size * pixels);
}

/// Where a number's characters lie on the screen, at their resting size, as high as it has risen.
Rect RestingFootprint(Text& text, float lineShare, float& pixels) {
    const Rect box = RestingRect(text);
    return FootprintIn(box, Characters(text, lineShare), pixels);
}

/// The part of the screen that the number covers from now until it is gone, from where its characters rest: it rises
/// at its own pace, so it claims the rest of its way up, as wide as it is while it slams in.
Rect ClaimOf(const SceneObject& label, const Rect& resting, float pixels) {
    Rect claim = Rect::Around(resting.Center(), resting.Size() * std::max(k_PopRoom, label.AnimatedPose().scale.x));
    claim.max.y += (k_Rise - label.AnimatedPose().offset.y) * pixels;
    return claim;
}

/// The same from where the number rests now.
Rect Claim(SceneObject& label) {
    float pixels = 1;
    const Rect resting = RestingFootprint(*label.Get<Text>(), 1, pixels);
    return ClaimOf(label, resting, pixels);
}

/// What the player sees of the number's digits now, with the scale it is animated to.
Rect SeenFootprint(SceneObject& label) {
    float pixels = 1;
    const Rect resting = RestingFootprint(*label.Get<Text>(), k_DigitHeight, pixels);
    return Rect::Around(resting.Center(), resting.Size() * label.AnimatedPose().scale);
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
    // The others stand still while this one looks for its place, so their claims are measured once.
    std::vector<OtherClaim>& others = m_OtherClaims;
    others.clear();
    for (const Ref<SceneObject>& other : ShownDamageTexts()) {
        if (other.Get() != label.Get()) others.emplace_back(other.Get(), Claim(*other));
    }
    // A crowded box would pile the numbers into clumps that nobody can read.
    PlaceDamageText(*label, others);
    MakeWay(*label, others);
}

void GameCanvasManager::KeepDamageTextsFrom(const Ref<Widget>& widget) {
    damageTextKeepOut = widget;
    const std::optional<Rect> keepOut = KeepOut();
    if (!keepOut) return;
    // The numbers that were there first would be lost under it.
    for (const Ref<SceneObject>& label : ShownDamageTexts()) {
        if (OverlapArea(Claim(*label), *keepOut) > 0) label->SetActive(false);
    }
}

void GameCanvasManager::PlaceDamageText(SceneObject& label, OtherClaims others) {
    // It is measured as it starts, not as its last showing ended.
    label.GetInChildren<Animator>()->Advance(0);
    Random& random = Random::Decoration();
    const std::optional<Rect> keepOut = KeepOut();
    Text& text = *label.Get<Text>();
    // Only the place changes from one try to the next, so the characters are measured once.
    std::optional<Characters> characters;
    Vec2 best{0};
    float bestCrowding = std::numeric_limits<float>::max();
    for (int attempt = 0; attempt < k_PlaceTries && bestCrowding > 0; ++attempt) {
        const float x = random.Range(damageTextLeft, damageTextRight);
        const Vec2 place{x, random.Range(damageTextBottom, damageTextTop)};
        label.SetPosition(place);
        const Rect box = RestingRect(text);
        if (!characters) characters.emplace(text, 1);
        float pixels = 1;
        const Rect claim = ClaimOf(label, FootprintIn(box, *characters, pixels), pixels);
        if (const float crowding = Crowding(claim, others, keepOut); crowding < bestCrowding) {
            best = place;
            bestCrowding = crowding;
        }
    }
    label.SetPosition(best);
    StartBelowKeepOut(label);
}

void GameCanvasManager::StartBelowKeepOut(SceneObject& label) {
    const std::optional<Rect> keepOut = KeepOut();
    float pixels = 1;
    Text& text = *label.Get<Text>();
    const Rect start = RestingFootprint(text, 1, pixels);
    if (!keepOut || OverlapArea(start, *keepOut) == 0) return;
    // Every place drawn lay under the digit: the number starts just below it instead, which is still over the enemy.
    text.SetScreenPosition({start.Center().x, keepOut->min.y - start.Size().y * 0.5f});
}

void GameCanvasManager::MakeWay(SceneObject& label, OtherClaims others) {
    const Rect mine = Claim(label);
    // The latest hit stands in for the numbers it would cover, so that one number is read there, not a clump.
    for (const auto& [other, claim] : others) {
        if (OverlapArea(mine, claim) > 0) other->SetActive(false);
    }
}

const std::vector<Ref<SceneObject>>& GameCanvasManager::ShownDamageTexts() const {
    m_ShownDamageTexts.clear();
    for (const TemplateChoice<GameCanvasManager>& choice : k_DamageTexts) {
        for (const Ref<SceneObject>& label : gameUIPool->GetObjectPoolList((this->*choice.prefab)->name)) {
            if (label && label->IsActiveInHierarchy()) m_ShownDamageTexts.push_back(label);
        }
    }
    return m_ShownDamageTexts;
}

std::pair<int, int> GameCanvasManager::CountCrowdedDamageTexts() {
    std::vector<Rect> seen;
    for (const Ref<SceneObject>& label : ShownDamageTexts()) {
        if (SeenOpacity(*label) >= k_SeenOpacity) seen.push_back(SeenFootprint(*label));
    }
    const bool isDigitSeen = KeepOut() && SeenOpacity(damageTextKeepOut->Object()) >= k_SeenOpacity;
    const Rect digit = isDigitSeen ? damageTextKeepOut->ScreenRect() : Rect{};
    const auto isCrowded = [&](const Rect& mine) {
        if (OverlapArea(mine, digit) > 0) return true;
        return std::ranges::count_if(seen, [&](const Rect& other) { return OverlapArea(mine, other) > 0; }) > 1;
    };
    return {static_cast<int>(seen.size()), static_cast<int>(std::ranges::count_if(seen, isCrowded))};
}

float GameCanvasManager::Crowding(const Rect& mine, OtherClaims others, const std::optional<Rect>& keepOut) {
    float crowding = 0;
    for (const auto& [other, claim] : others) crowding += OverlapArea(mine, claim);
    if (keepOut) crowding += OverlapArea(mine, *keepOut) * k_KeepOutWeight;
    return crowding;
}

std::optional<Rect> GameCanvasManager::KeepOut() {
    if (!damageTextKeepOut || !damageTextKeepOut->Object().IsActiveInHierarchy() || !damageTextKeepOut->IsEnabled()) {
        return std::nullopt;
    }
    // The numbers keep clear of the whole slam, not only of the digit as it is this moment.
    const Rect resting = RestingRect(*damageTextKeepOut);
    return Rect::Around(resting.Center(), resting.Size() * k_KeepOutSlam);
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
