#pragma once

#include "game/ui/sorting/HeightSorter.h"

class Particles;

/// Sorts the particle effects on and below its object by its height: when it is created, and on request.
class SortingOrderOnceParticles : public HeightSorter {
public:
    void Sort();

    COMPONENT(SortingOrderOnceParticles, HeightSorter, ACTIONS(Sort))

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Particles>> m_ParticleSystemRendererArray;
};
