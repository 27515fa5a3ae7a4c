/*
 * Copies a preset into the GlitchEffect on the same object and switches that effect on; a positive
 * time also schedules the switch-off.
 */
#include "game/stage_events/effects/GlitchController.h"

DEFINE_COMPONENT(GlitchController)

void GlitchController::StartGlitch(const GlitchSetting& setting, float time) {
    SetGlitchSetting(setting);
    Get<GlitchEffect>()->SetEnabled(true);
    if (time > 0) CallAfter(time, {this, &GlitchController::StopGlitch});
}

void GlitchController::StopGlitch() {
    Get<GlitchEffect>()->SetEnabled(false);
}

void GlitchController::SetGlitchSetting(const GlitchSetting& preset) {
    GlitchEffect& glitch = *Get<GlitchEffect>();
    glitch.randomActivation = preset.randomActivation;
    glitch.randomEvery = preset.randomEvery;
    glitch.randomDuration = preset.randomDuration;
    glitch.mode = preset.mode;
    glitch.tearingSettings = preset.tearingSettings;
    glitch.interferenceSettings = preset.interferenceSettings;
    // Comes after the copies, so that the burst starts under the new preset.
    glitch.StartBurst();
}
