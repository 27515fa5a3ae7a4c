/*
 * Sets two fills straight from the clock and turns a third ring step by step.
 */
#include "game/city/hq/readouts/CircleGraph3.h"

#include "engine/ui/Image.h"
#include "game/city/hq/readouts/GlobeReading.h"

DEFINE_COMPONENT(CircleGraph3)

void CircleGraph3::OnLateFrame() {
    const auto now = static_cast<float>(Time::Now());
    if (ring1) ring1->fill = GlobeReading::PingPong(now * speed1);
    if (ring2) ring2->fill = GlobeReading::PingPong(now * speed2);
    // Wrapping keeps the angle bounded: 359.5 plus 1 becomes 0.5.
    if (ring3) ring3->Object().SetLocalRotation(GlobeReading::Wrapped(ring3->Object().LocalRotation() + speed3));
}
