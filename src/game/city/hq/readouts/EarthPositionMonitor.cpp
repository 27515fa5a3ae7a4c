#include "game/city/hq/readouts/EarthPositionMonitor.h"

#include "engine/render/Sphere.h"
#include "engine/ui/Text.h"
#include "game/city/hq/readouts/GlobeReading.h"
#include "game/core/TextFormat.h"

DEFINE_COMPONENT(EarthPositionMonitor)

std::string EarthPositionMonitor::Reading(float tilt, float turn) {
    // A tilt past half a turn is a tilt the other way, so the pole's lean reads as a signed latitude.
    return Format(k_Format, tilt > 180 ? tilt - 360 : tilt, turn - 90);
}

void EarthPositionMonitor::OnFrame() {
    if (!xTransform || !yTransform) return;
    text->SetText(Reading(GlobeReading::TiltOf(*xTransform), GlobeReading::TurnOf(*yTransform)));
}
