/*
 * Fills an image by the share of time passed, and hides it through its opacity, so the object
 * stays active while unseen.
 */
#include "game/city/BuildingProgress.h"

#include "engine/ui/Image.h"

DEFINE_COMPONENT(BuildingProgress)

void BuildingProgress::Init() {
    progressImage->fill = 0;
    Show(true);
}

void BuildingProgress::Show(bool value) {
    Widget::Of(Object())->opacity = value ? 1 : 0;
}

void BuildingProgress::SetProgressValue(double elapsed, double max) {
    // 3 of 12 seconds fill 0.25, and anything past the maximum stays at 1.
    progressImage->fill = Clamp01(static_cast<float>(elapsed / max));
}
