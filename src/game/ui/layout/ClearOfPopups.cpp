#include "game/ui/layout/ClearOfPopups.h"

#include <algorithm>
#include <optional>

#include "game/ui/BasePopup.h"

DEFINE_COMPONENT(ClearOfPopups)

namespace {
/// Room left between the content and a popup's frame, or the screen's edge.
constexpr float k_Gap = 20;

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}
}  // namespace

void ClearOfPopups::OnFrame() {
    if (!content->IsActiveInHierarchy()) return;
    Widget& self = *Get<Widget>();
    const Vec2 offset{self.At().x, ClearingOffset()};
    if (self.At() != offset) self.SetAt(offset);
}

float ClearOfPopups::ClearingOffset() {
    Widget& self = *Get<Widget>();
    Rect home = content->ScreenRect();
    home.min.y -= self.At().y;
    home.max.y -= self.At().y;
    const Rect screen = self.ParentWidget() ? self.ParentWidget()->ScreenRect() : home;

    // Below the frames that it would touch, or above them when there is no room below.
    std::optional<Rect> covered;
    for (const Rect& frame : BasePopup::ShownFrames()) {
        Rect room = frame;
        room.min.y -= k_Gap;
        room.max.y += k_Gap;
        if (!Overlaps(home, room) && !(covered && Overlaps(*covered, room))) continue;
        covered = covered ? Rect{glm::min(covered->min, room.min), glm::max(covered->max, room.max)} : room;
    }
    if (!covered) return 0;
    const float needed = home.Size().y + k_Gap;
    const float roomBelow = covered->min.y - screen.min.y;
    const float roomAbove = screen.max.y - covered->max.y;
    const bool goesBelow = roomBelow >= needed || (roomAbove < needed && roomBelow > roomAbove);
    const float offset = goesBelow ? covered->min.y - home.max.y : covered->max.y - home.min.y;
    // With no room on either side, as beside a popup that fills the screen, it stays on the screen over the frame's
    // edge rather than slip off it.
    const float lowest = screen.min.y + k_Gap - home.min.y;
    const float highest = screen.max.y - k_Gap - home.max.y;
    return std::min(std::max(offset, lowest), highest);
}
