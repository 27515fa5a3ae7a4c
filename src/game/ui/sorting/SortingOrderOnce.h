#pragma once

#include "game/ui/sorting/HeightSorter.h"

/// Sorts its object's sprite, or sorting group, by the height at which it is created.
class SortingOrderOnce : public HeightSorter {
public:
    COMPONENT(SortingOrderOnce, HeightSorter)

protected:
    void OnCreated() override;
};
