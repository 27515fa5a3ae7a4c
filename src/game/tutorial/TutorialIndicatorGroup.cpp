#include "game/tutorial/TutorialIndicatorGroup.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

DEFINE_COMPONENT(TutorialIndicatorGroup)

void TutorialIndicatorGroup::PointAt(Vec2 position, bool flipArrow, std::string_view text, bool dims) {
    // Clear rather than gone: it still keeps every other control from being pressed.
    if (dim) Widget::Of(*dim)->opacity = dims ? 1 : 0;
    indicator->SetPosition(position);
    indicator->SetLocalRotation(flipArrow ? 180 : 0);
    indicator->SetSiblingIndex(Object().ChildCount());
    if (!guideText) return;
    guideText->Object().Parent()->SetActive(!text.empty());
    guideText->SetText(std::string(text));
}
