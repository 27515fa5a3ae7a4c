/*
 * Lights the first cells up to the value and lays out as many children as the maximum asks for.
 * Children beyond the maximum are switched off, but none are created, so the object must already
 * hold enough.
 */
#include "game/battle/buffs/ManaProgressBar.h"

#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"

DEFINE_COMPONENT(ManaProgressBar)

void ManaProgressBar::SetValue(int value) {
    m_Value = value;
    for (int index = 0; index < Object().ChildCount(); ++index) {
        Object().Child(index).Get<Image>()->SetEnabled(index < value);
    }
}

void ManaProgressBar::SetFinalMax(int max) {
    if (max <= 0) return;
    Grid& grid = *Get<Grid>();
    const Vec2 size = grid.FixedSize();
    const auto count = static_cast<float>(max);
    // The gaps lie only between cells: a width of 100 with a gap of 2 and 5 cells gives (100 - 8)
    // / 5 = 18.4 each.
    grid.SetCellSize({(size.x - grid.Gap() * (count - 1)) / count, size.y});
    for (int index = 0; index < Object().ChildCount(); ++index) Object().Child(index).SetActive(index < max);
}
