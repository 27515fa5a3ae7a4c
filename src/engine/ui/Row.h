#pragma once

#include "engine/ui/Layout.h"

/// Places its children from left to right. Those with `grow` share the spare width; when there is too little, those
/// without a width of their own give way.
class Row : public Layout {
public:
    COMPONENT(Row, Layout)

protected:
    float ContentWidth() override;
    float ContentHeight(float atWidth) override;
    void Arrange(const Rect& rect) override;

private:
    struct Shares;
    Shares Share(float innerWidth) const;
};
