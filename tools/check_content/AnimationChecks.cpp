/*
 * Loads each animation in the mounted packs, then compares the animation that an object's Animator
 * or Tween refers to with the object itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/Tween.h"
#include "tools/check_content/Check.h"

namespace {

const ContentCheck k_EveryAnimationLoads([](const Content&, Findings& findings) {
    for (const AssetEntry* entry : Assets::Entries(Animation::k_Kind)) {
        // Find is called only for what it throws: a failed load becomes a finding at the entry's
        // source, and the loop goes on.
        findings.Attempt(entry->source, [entry] { entry->pack->Find<Animation>(entry->name); });
    }
});

const ObjectCheck k_AnimationsFitTheirObjects([](const Content&, Findings& findings, const std::string& location,
                                                 SceneObject& object) {
    const auto check = [&](const Asset<Animation>& animation) {
        // An unset animation is not a fault here.
        if (!animation) return;
        for (const std::string& fault : Puppet::FindFaults(*animation, object)) findings.Add(location, fault);
    };
    if (const auto animator = object.Get<Animator>()) check(animator->animation);
    if (const auto tween = object.Get<Tween>()) check(tween->tween);
});

}  // namespace
