#pragma once

#include "game/ui/sorting/HeightSorter.h"

class Drawable;

/// Sorts its object's sprite, or sorting group, by its height in every frame.
class SortingOrder : public HeightSorter {
public:
    COMPONENT(SortingOrder, HeightSorter)

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Drawable> m_Drawable;
};
