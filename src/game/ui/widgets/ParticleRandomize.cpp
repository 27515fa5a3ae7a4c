/*
 * Draws a factor at creation and multiplies the size, speed and life of the emitters by it.
 */
#include "game/ui/widgets/ParticleRandomize.h"

#include "engine/os/Random.h"
#include "engine/particles/Particles.h"

DEFINE_COMPONENT(ParticleRandomize)

void ParticleRandomize::OnCreated() {
    // Drawn outside the loop, so that the emitters keep their proportions to each other.
    const float factor = multiplierMinMax.Draw(Random::Decoration());
    for (const Ref<Particles>& particles : Object().GetAllInChildren<Particles>()) {
        for (Spread* spread : {&particles->size, &particles->speed, &particles->life}) {
            *spread *= factor;
        }
    }
}
