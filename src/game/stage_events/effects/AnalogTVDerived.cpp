/*
 * Moves the scan lines by frame time after the base effect's frame.
 */
#include "game/stage_events/effects/AnalogTVDerived.h"

DEFINE_COMPONENT(AnalogTVDerived)

void AnalogTVDerived::OnFrame() {
    AnalogTvEffect::OnFrame();
    scanlinesOffset += ScanlinesOffsetSpeed * Time::Delta();
}
