/*
 * Splits the parent by anchors, once, at the start: a ratio of 0.3 gives rect1 the top 0.7 and
 * rect2 the bottom 0.3.
 */
#include "game/ui/layout/VerticalSplitUI.h"

DEFINE_COMPONENT(VerticalSplitUI)

namespace {
void Span(Widget& widget, float from, float to) {
    widget.SetAnchor({{0, from}, {1, to}});
    // Designed margins or offsets would move the edges off the line.
    widget.SetMargin({});
    widget.SetAt({0, 0});
}
}  // namespace

void VerticalSplitUI::OnStarted() {
    Span(*rect1, ratio, 1);
    Span(*rect2, 0, ratio);
}
