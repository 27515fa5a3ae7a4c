#include "game/ui/popups/CommonToast.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/ui/BasePopup.h"

DEFINE_COMPONENT(CommonToast)

namespace {
/// Room left between the toast and a popup's frame, or the screen's edge.
constexpr float k_Gap = 20;

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

void ShowIcon(Image* image, SpritePtr sprite) {
    if (!image) return;
    image->SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}
}  // namespace

void CommonToast::Show(std::string_view msg, SpritePtr prefixSprite, SpritePtr prefixSprite2) {
    commonToastText->SetText(msg);
    commonToastText->SetWidth(prefixSprite || prefixSprite2 ? textWidth_withImage : textWidth_withoutImage);
    ShowIcon(prefixImage, std::move(prefixSprite));
    ShowIcon(prefixImage2, std::move(prefixSprite2));
    commonToastAnimator->SetActive(true);
    commonToastAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void CommonToast::OnFrame() {
    if (!commonToastAnimator->IsActiveInHierarchy()) return;
    Widget& self = *Get<Widget>();
    const Vec2 offset{0, ClearingOffset()};
    if (self.At() != offset) self.SetAt(offset);
}

float CommonToast::ClearingOffset() {
    Widget& self = *Get<Widget>();
    Rect home = commonToastAnimator->Get<Widget>()->ScreenRect();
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
