/*
 * Collects the particle effects once, and gives them the object's base order on each sort.
 */
#include "game/ui/sorting/SortingOrderOnceParticles.h"

#include "engine/particles/Particles.h"

DEFINE_COMPONENT(SortingOrderOnceParticles)

void SortingOrderOnceParticles::OnCreated() {
    m_ParticleSystemRendererArray = Object().GetAllInChildren<Particles>();
    Sort();
}

void SortingOrderOnceParticles::Sort() {
    // The effects' own orders are overwritten, so they keep no layering among themselves.
    for (const Ref<Particles>& particles : m_ParticleSystemRendererArray) particles->order = BaseOrder();
}
