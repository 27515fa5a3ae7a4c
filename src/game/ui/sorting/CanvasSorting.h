#pragma once

#include "engine/ui/Canvas.h"

/// Lifts its canvas over the HUD or over a popup, and puts it back.
class CanvasSorting : public Component {
public:
    int sortingOrderOverMain = 2;
    int sortingOrderOverPopup = 6;

    void ChangeSortingOverMain() { SetOrder(sortingOrderOverMain); }
    void ChangeSortingOverPopup() { SetOrder(sortingOrderOverPopup); }
    void ResetSorting();

    COMPONENT(CanvasSorting, Component, FIELDS(sortingOrderOverMain, sortingOrderOverPopup),
              ACTIONS(ChangeSortingOverMain, ChangeSortingOverPopup, ResetSorting), NEEDS(Canvas))

private:
    void SetOrder(int order);

    /// Taken at the first change, which may come before the object was ever shown.
    std::optional<int> m_DefaultSortingOrder;
};
