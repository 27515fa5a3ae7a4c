#pragma once

#include "game/ui/sorting/HeightSorter.h"

/// Sorts all sprites on and below its object by its height, keeping their own layering: when it is created, and on
/// request.
class SortingOrderOnceChild : public HeightSorter {
public:
    void SortingOrder();

    COMPONENT(SortingOrderOnceChild, HeightSorter, ACTIONS(SortingOrder))

protected:
    void OnCreated() override;

private:
    std::vector<Layered> m_SpriteRendererArray;
};
