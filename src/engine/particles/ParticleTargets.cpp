/*
 * Defines the two component types that Particles::Move tests its particles against.
 */
#include "engine/particles/ParticleTargets.h"

DEFINE_COMPONENT(ParticleAttractor)
DEFINE_COMPONENT(ParticlePlane)
