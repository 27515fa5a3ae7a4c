/*
 * Each frame takes the target's x and keeps the widget's own y.
 */
#include "game/ui/widgets/FollowTargetRectTransform.h"

DEFINE_COMPONENT(FollowTargetRectTransform)

void FollowTargetRectTransform::OnFrame() {
    Widget& widget = *Widget::Of(Object());
    widget.SetAt({target->At().x, widget.At().y});
}
