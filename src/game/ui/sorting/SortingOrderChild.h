#pragma once

#include "game/ui/sorting/HeightSorter.h"

/// Sorts the sprites on and below its object by its height in every frame. All but the first keep their own layering.
class SortingOrderChild : public HeightSorter {
public:
    COMPONENT(SortingOrderChild, HeightSorter)

protected:
    void OnCreated() override { m_SpriteRendererArray = RecordSprites(Search::Active); }
    void OnFrame() override;

private:
    std::vector<Layered> m_SpriteRendererArray;
};
