#pragma once

#include "engine/ui/Layout.h"

/// Places its children from top to bottom, as wide as itself unless they have a width. Those with `grow` share the
/// spare height.
class Column : public Layout {
public:
    Column();

    COMPONENT(Column, Layout)

protected:
    float ContentWidth() override;
    float ContentHeight(float atWidth) override;
    void Arrange(const Rect& rect) override;

private:
    float WidthOf(Widget& item, float innerWidth) const;
};
