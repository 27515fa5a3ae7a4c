/*
 * Translates a pattern into a pulse with heavy and light strengths and a duration, and plays it if
 * the player's option allows. The manager's object is kept across scenes.
 */
#include "game/audio/HapticManager.h"

#include "engine/os/Rumble.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(HapticManager)

namespace {
Rumble::Pulse PulseOf(HapticTypes pattern) {
    switch (pattern) {
        // Parts left out keep the defaults of `Pulse`, as the heavy one does here.
        case HapticTypes::Selection: return {.light = 0.3f, .milliseconds = 25};
        case HapticTypes::Success: return {.heavy = 0.3f, .light = 0.8f, .milliseconds = 160};
        case HapticTypes::Warning: return {.heavy = 0.7f, .light = 0.3f, .milliseconds = 300};
        case HapticTypes::Failure: return {.heavy = 1, .milliseconds = 450};
        case HapticTypes::LightImpact: return {.light = 0.6f, .milliseconds = 40};
        case HapticTypes::MediumImpact: return {.heavy = 0.5f, .light = 0.5f, .milliseconds = 70};
        case HapticTypes::HeavyImpact: return {.heavy = 1, .light = 0.6f, .milliseconds = 120};
        case HapticTypes::None: break;
    }
    return {};
}
}  // namespace

void HapticManager::OnCreated() {
    Object().KeepAcrossScenes();
}

void HapticManager::Haptic(HapticTypes hapticType) {
    // `None` is tested first, so an unconfigured moment does not even look at the save.
    if (hapticType != HapticTypes::None && Save().option().vibration) Rumble::Play(PulseOf(hapticType));
}
