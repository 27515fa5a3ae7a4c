#include "game/tutorial/TutorialIndicatorGroup.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

DEFINE_COMPONENT(TutorialIndicatorGroup)

namespace {
/// How far the arrow reaches from the point it shows, and how far the control around that point may.
constexpr float k_ArrowReach = 200;
constexpr float k_ControlReach = 70;
}  // namespace

void TutorialIndicatorGroup::PointAt(Vec2 position, bool flipArrow, std::string_view text, bool dims,
                                     std::optional<Rect> popupFrame, bool noteAwayFromArrow) {
    // Clear rather than gone: it still keeps every other control from being pressed.
    if (dim) Widget::Of(*dim)->opacity = dims ? 1 : 0;
    // An arrow with no room on its side of the control, as over a close button at the top, points from the other.
    const Rect screen = Widget::Of(Object())->ScreenRect();
    if (!flipArrow && position.y + k_ArrowReach > screen.max.y)
        flipArrow = true;
    else if (flipArrow && position.y - k_ArrowReach < screen.min.y)
        flipArrow = false;
    indicator->SetPosition(position);
    indicator->SetLocalRotation(flipArrow ? 180 : 0);
    indicator->SetSiblingIndex(Object().ChildCount());
    if (!guideText) return;
    guideText->Object().Parent()->SetActive(!text.empty());
    guideText->SetText(std::string(text));
    PlaceNote(position, flipArrow, popupFrame, noteAwayFromArrow);
}

void TutorialIndicatorGroup::PlaceNote(Vec2 position, bool flipArrow, const std::optional<Rect>& popupFrame,
                                       bool awayFromArrow) {
    Widget& note = *Widget::Of(*guideText->Object().Parent());
    if (!m_NoteHome) m_NoteHome = note.At();
    note.SetAt(*m_NoteHome);
    const Rect home = note.ScreenRect();
    if (!popupFrame || popupFrame->Intersection(home).IsEmpty()) return;
    // On the side of the arrow, clear of it, and towards the middle of the screen, where the popup shows its content;
    // or just past the control on its other side.
    const bool isAbove = awayFromArrow ? flipArrow : position.y < Widget::Of(Object())->ScreenRect().Center().y;
    const float arrowSide = k_ArrowReach * (flipArrow ? -1.0f : 1.0f);
    const float top = isAbove ? position.y + std::max(arrowSide, k_ControlReach) + home.Size().y
                              : position.y + std::min(arrowSide, -k_ControlReach);
    note.SetAt({m_NoteHome->x, m_NoteHome->y + top - home.max.y});
}
