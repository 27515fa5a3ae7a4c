#include "game/tutorial/TutorialIndicatorGroup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(TutorialIndicatorGroup)

void TutorialIndicatorGroup::PointAt(Vec2 position, bool flipArrow, std::string_view text) {
    indicator->SetPosition(position);
    indicator->SetLocalRotation(flipArrow ? 180 : 0);
    indicator->SetSiblingIndex(Object().ChildCount());
    if (!guideText) return;
    guideText->Object().Parent()->SetActive(!text.empty());
    guideText->SetText(std::string(text));
}
