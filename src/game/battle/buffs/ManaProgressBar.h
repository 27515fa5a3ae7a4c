#pragma once

#include "engine/scene/Component.h"

/// The row of whole mana cells: the images that are its children, in a grid on its own object.
class ManaProgressBar : public Component {
public:
    /// How many cells are lit.
    int value() const { return m_Value; }
    void SetValue(int value);
    /// Shares the bar's width among that many cells.
    void SetFinalMax(int max);

    COMPONENT(ManaProgressBar, Component)

private:
    int m_Value = 0;
};
