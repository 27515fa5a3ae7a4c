/*
 * Inspects the objects that the markup walk builds, and compares the lists, clips and speeds of
 * certain components with what they need at run time. For an animation, a trigger is followed
 * through the transitions to one clip, and that clip's events are matched in order against the
 * required names. An Inspector is made for each object and holds nothing but references, and an
 * unmet requirement becomes a finding at that object's place in the markup.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectPool.h"
#include "game/collections/CardUI.h"
#include "game/collections/KaijuCardRewardUI.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/panels/FeverBackground.h"
#include "game/stage_events/fever/panels/FeverRewards.h"
#include "game/stage_events/fever/panels/PowderRewardUI.h"
#include "game/stage_events/survivors/SurvivorAction.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/tables/GameData.h"
#include "game/ui/widgets/AnimationEventCallback.h"
#include "tools/check_content/Check.h"

// The fever bonus and the UFO move on by animation events alone, so one missing event stalls them for good.

namespace {

/// The longest frame in which a survivor must still move.
constexpr float k_SlowFrame = 1.0f / 30;

using Actions = std::initializer_list<std::string_view>;

/// The clip that a trigger leads to from the first state; with no trigger, the first state's own.
const Clip* ClipFor(const Animation& animation, std::string_view trigger) {
    if (trigger.empty()) return &animation.states.front().clip;
    // Transitions from any state are searched before those of the first state, and the first match
    // wins. Transitions that leave later states are not looked at.
    for (const auto* ways : {&animation.anyStateTransitions, &animation.states.front().transitions}) {
        for (const Transition& way : *ways) {
            // The trigger must be the sole condition, since a transition with a second one might
            // not be taken when the trigger fires. A negative target is no index into the states,
            // so it is skipped.
            const bool isAsked =
                way.conditions.size() == 1 && way.conditions.front().parameter == animation.FindParameter(trigger);
            if (isAsked && way.target >= 0) return &animation.states[way.target].clip;
        }
    }
    // Null tells RequireEvents that the trigger leads nowhere, which it reports like a clip
    // without events.
    return nullptr;
}

/// Checks the objects at one place in the markup.
struct Inspector {
    // Both members are references, so an Inspector must not outlive the check that makes it.
    Findings& findings;
    const std::string& location;

    void Require(bool holds, std::string_view fault) const {
        if (!holds) findings.Add(location, fault);
    }

    // Looks for the names as a subsequence of the clip's events, so others may lie between them.
    // With A then B required, the events A, X, B pass. The events B, A fail: B is passed over
    // while A is awaited, and after A no B follows. A missing animator, animation or clip counts
    // as a clip without events, and so fails too.
    void RequireEvents(const Component& owner, std::string_view trigger, Actions inOrder) const {
        const Ref<Animator> animator = owner.Get<Animator>();
        const Clip* clip = animator && animator->animation ? ClipFor(*animator->animation, trigger) : nullptr;
        const std::string_view* awaited = inOrder.begin();
        for (const ClipEvent& event : clip ? clip->events : std::vector<ClipEvent>()) {
            // An event that names a part does not count, even when its action matches. The end is
            // tested first because awaited may already have run past the last name.
            if (awaited != inOrder.end() && event.part.empty() && event.action == *awaited) ++awaited;
        }
        if (awaited == inOrder.end()) return;
        findings.Add(location, fmt::format("{}: the {} animation must call {}", owner.Object().Name(),
                                           trigger.empty() ? "first" : trigger, fmt::join(inOrder, ", then ")));
    }

    void Inspect(const FeverBonus& bonus) const {
        Require(bonus.IsActive(), "the fever bonus must start active, or it is not set up before the first kill");
        Require(bonus.rankSpriteArray.size() == FeverBonus::k_RankCount,
                "the fever bonus needs a sprite for each rank");
        // The Japanese and the Korean list are each compared with the number of images, so that
        // one index serves the images and either list.
        Require(bonus.bossCompleteSpritesJpn.size() == bonus.bossCompleteImages.size() &&
                    bonus.bossCompleteSpritesKor.size() == bonus.bossCompleteImages.size(),
                "each lettering needs a sprite for each of the banner's images");
        // The empty trigger picks the clip of the first state, the one that plays without being
        // asked for.
        RequireEvents(*bonus.levelUpObject, {}, {"OnCallback"});
        RequireEvents(*bonus.torvanaxWarningCallback, {}, {"OnCallback"});
    }

    void Inspect(const FeverBackground& background) const {
        RequireEvents(background, "Appear", {"AnimEvent_AppearFinish"});
        RequireEvents(background, "Appear_Torvanax", {"AnimEvent_AppearFinish"});
    }

    // The experience may cut the panel short, and what has not flown by then never reaches its counter.
    void Inspect(const FeverRewards& rewards) const {
        RequireEvents(rewards, "FeverReward",
                      {"AnimEvent_CoinAbsorb", "AnimEvent_IncreaseExpAni", "AnimEvent_Callback"});
        // Two passes, one for each kind of absorbing: both must come before the experience starts
        // to rise, but their order among themselves is left open. A single list of four names
        // would have fixed it.
        for (const std::string_view absorb : {"AnimEvent_CoinAbsorb", "AnimEvent_PlutoniumAbsorb"}) {
            RequireEvents(rewards, "FeverReward_Torvanax", {absorb, "AnimEvent_IncreaseExpAni", "AnimEvent_Callback"});
        }
    }

    void Inspect(const PowderRewardUI& panel) const {
        RequireEvents(panel, {}, {"AnimEvent_UpdateOwnPowder", "AnimEvent_Callback"});
        // The first preset entry alone is examined. The test for an empty list must stand before
        // front(), which needs an element.
        const auto& pools = panel.numberObjectPool->presetEntryList;
        Require(!pools.empty() && pools.front().willGrow, "the pool of digits must be able to grow");
        Require(panel.numberArray.size() == 10, "numberArray needs the ten digits");
    }

    void Inspect(const KaijuCardRewardUI& panel) const {
        RequireEvents(panel, "KaijuCardReward", {"AnimEvent_StartUpdateExp", "AnimEvent_Callback"});
    }

    void Inspect(const CardUI& card) const {
        // More materials than grades are accepted. The number of grades comes from the loaded
        // tables, so a new grade there can make a card view fail here.
        Require(card.materials.size() >= GameData::Instance().kaijuCardGrades.size(),
                "a card view needs materials for every grade");
    }

    void Inspect(const UFO& ufo) const { RequireEvents(ufo, "Die", {"AnimEvent_DestoryComplete", "Deactive"}); }

    void Inspect(const SurvivorAction& action) const {
        // The speed must be at least 1/30, about 0.033, divided by the arrival threshold, and
        // exactly that much passes. An action that is not of a move type passes at any speed, as
        // the first half of the condition settles it.
        Require(!action.isMoveType() || action.speed * SurvivorAction::k_ArrivedThreshold >= k_SlowFrame,
                "a survivor this slow stands still at 30 frames a second");
    }

    // The fold goes through the types in turn, and the pointer's type picks the Inspect overload.
    // An object with several of the components is inspected for each one, and a type that is
    // absent does nothing.
    template <class... Types>
    void InspectAny(const SceneObject& object) const {
        ((object.GetPointer<Types>() ? Inspect(*object.GetPointer<Types>()) : void()), ...);
    }
};

const ObjectCheck k_Check([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    // A new Inspect overload takes effect only once its type is added to this list.
    Inspector{findings, location}
        .InspectAny<FeverBonus, FeverBackground, FeverRewards, PowderRewardUI, KaijuCardRewardUI, CardUI, UFO,
                    SurvivorAction>(object);
});

}  // namespace
