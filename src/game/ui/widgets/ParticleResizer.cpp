/*
 * Scales an emitter's radius and rate by one value and remembers the originals for putting them
 * back.
 */
#include "game/ui/widgets/ParticleResizer.h"

#include "engine/particles/Particles.h"

DEFINE_COMPONENT(ParticleResizer)

void ParticleResizer::ApplyAllMultipliers(float value) {
    // Comes first, or the lines below would save scaled values as originals: 2 and then 3 would
    // give 6 times the radius.
    Restore();
    shapeRadiusMultiplier = emissionRateOverTimeMultiplier = value;
    shapeRediusOrigin = particle->radius;
    emissionRateOverTimeOrigin = particle->rate;
    particle->radius *= shapeRadiusMultiplier;
    particle->rate *= emissionRateOverTimeMultiplier;
    m_Applied = true;
}

void ParticleResizer::Restore() {
    if (!m_Applied) return;
    particle->radius = shapeRediusOrigin;
    particle->rate = emissionRateOverTimeOrigin;
}
