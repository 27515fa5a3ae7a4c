/*
 * Each late frame moves the pin to its place on the screen, fades it by how far the place faces
 * the viewer, and folds or unfolds the city's plate. It then settles which side of the dot the
 * plate takes, and after that whether it stands or hangs and how far it is shifted. Pins find each
 * other among their parent's children and read each other's m_Lift and m_Hangs, so a stack of
 * plates may need more than one frame to settle. Distances are compared in screen pixels and
 * stored in canvas units.
 */
#include "game/city/worldmap/CityButtonOnEarth.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Group.h"
#include "engine/ui/Widget.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/city/worldmap/CityButton.h"
#include "game/city/worldmap/CityListPanel.h"

DEFINE_COMPONENT(CityButtonOnEarth)

void CityButtonOnEarth::OnLateFrame() {
    if (!targetTransform) return;
    // Tried again each frame until both the plate and its leader are found.
    if (!m_Plate) FindPlate();
    SetPosition(Camera::CurrentToScreen().Point(targetTransform->WorldPoint()));
    // Depth grows towards the viewer, so a place on the near side faces with a positive share.
    const float facing = targetTransform->facing();
    const Ref<Group> group = Get<Group>();
    // With a factor of 5 the pin is opaque from a facing of 0.2 upwards, half faded at 0.1 and
    // gone at 0 or below.
    group->SetOpacity(std::clamp(facing * k_TransparentSpeed, 0.0f, 1.0f));
    group->blocksInput = group->Opacity() > 0;

    const Ref<CityButton> button = Get<CityButton>();
    // While a city panel is shown, the plate is neither folded nor placed anew, though the pin
    // above still follows the globe.
    if (!button || !HQManager::hasInstance() || HQManager::Instance().cityListPanel->isCityPanelShown()) return;
    // At exactly showFactor neither branch runs and the plate keeps its state.
    if (button->isShowInfo() && facing < showFactor) {
        button->ShowCityButton(false);
    } else if (!button->isShowInfo() && facing > showFactor) {
        button->ShowCityButton(true);
    }
    // The side comes first, because IsBeside compares left edges that depend on the plate's pivot.
    KeepPlateClearOfEdges();
    PlacePlate();
}

void CityButtonOnEarth::PlacePlate() {
    const float lift = LiftOverNeighbours();
    // A folded plate gets a lift of 0 and returns to standing, which also clears m_Hangs.
    if (!m_Plate || !ShowsPlate()) return Stand(lift);
    // A plate that hangs stays so until standing would leave it a plate's height to spare, so that it does not flip
    // back and forth while the globe turns.
    const float scale = PixelsPerUnit();
    const float top = Widget::Of(Object())->ScreenRect().Center().y + (m_PlateAt.y + lift + m_Plate->Size().y) * scale;
    const float limit = Widget::Of(*Object().Parent())->ScreenRect().max.y - topClearance * scale;
    // With the limit at 1000 pixels and a plate 80 high, a standing plate hangs once its top
    // passes 1000, and a hanging one stands again only when that top would be at 920 or lower. A
    // topClearance of 0 turns hanging off altogether.
    const bool hangs =
        topClearance > 0 && (top > limit - (m_Hangs ? m_Plate->Size().y * scale : 0) || StandsIntoHangingPlate(lift));
    if (hangs) return Hang(DropUnderNeighbours());
    Stand(lift);
}

void CityButtonOnEarth::KeepPlateClearOfEdges() {
    if (!m_Plate || edgeClearance <= 0 || !ShowsPlate()) return;
    const Rect screen = Widget::Of(*Object().Parent())->ScreenRect();
    const float dot = Widget::Of(Object())->ScreenRect().Center().x;
    const float scale = PixelsPerUnit();
    const float width = m_Plate->Size().x * scale;
    const float clearance = edgeClearance * scale;
    const bool fitsLeft = dot - width >= screen.min.x + clearance;
    const bool fitsRight = dot + width <= screen.max.x - clearance;
    const bool standsLeft = m_Plate->Pivot().x > 0.5f;
    // It turns only if the other side fits, so a plate too wide for both stays put instead of
    // flipping each frame. With a screen from 0 to 1000, a clearance of 50, a width of 200 and the
    // dot at 220, the left edge would be at 20, so the plate turns right and ends at 420.
    if (standsLeft && !fitsLeft && fitsRight) m_Plate->SetPivot({0, m_Plate->Pivot().y});
    if (!standsLeft && !fitsRight && fitsLeft) m_Plate->SetPivot({1, m_Plate->Pivot().y});
}

void CityButtonOnEarth::FindPlate() {
    const Ref<SceneObject> plate = Object().FindDescendant("Plate");
    const Ref<SceneObject> leader = Object().FindDescendant("pinLeader");
    // Both or neither: later code tests m_Plate alone before it uses m_Leader.
    if (!plate || !leader) return;
    m_Plate = Widget::Of(*plate);
    m_Leader = Widget::Of(*leader);
    m_PlateAt = m_Plate->At();
    m_LeaderAt = m_Leader->At();
    m_LeaderHeight = m_Leader->FixedSize().y;
}

bool CityButtonOnEarth::ShowsPlate() const {
    const Ref<CityButton> button = Get<CityButton>();
    return targetTransform && button && button->isShowInfo() && targetTransform->facing() > 0;
}

float CityButtonOnEarth::PixelsPerUnit() const {
    // Before its first layout a plate has no size on the screen yet.
    const float width = m_Plate->Size().x;
    // A plate 200 units wide that covers 300 pixels gives 1.5.
    const float shown = m_Plate->ScreenRect().Size().x;
    return width > 0 && shown > 0 ? shown / width : 1.0f;
}

float CityButtonOnEarth::PlateLeft() const {
    return Widget::Of(Object())->ScreenRect().Center().x - m_Plate->Pivot().x * m_Plate->ScreenRect().Size().x;
}

bool CityButtonOnEarth::IsBeside(const CityButtonOnEarth& other) const {
    const float scale = PixelsPerUnit();
    const float spacing = k_PlateSpacing * scale;
    const float left = PlateLeft();
    const float otherLeft = other.PlateLeft();
    // At scale 1, a plate from 100 to 300 is clear of one that begins at 306 or further right.
    return left + m_Plate->Size().x * scale + spacing <= otherLeft ||
           otherLeft + other.m_Plate->Size().x * scale + spacing <= left;
}

float CityButtonOnEarth::LiftOverNeighbours() const {
    if (!m_Plate || !ShowsPlate()) return 0;
    const Vec2 dot = Widget::Of(Object())->ScreenRect().Center();
    // Measured on the screen, whose pixels are the canvas's units only in a window of the canvas's own size.
    const float scale = PixelsPerUnit();
    const Vec2 plate = m_Plate->Size() * scale;
    const float spacing = k_PlateSpacing * scale;
    const float north = targetTransform->WorldPoint().y;
    float lift = 0;
    for (const Ref<CityButtonOnEarth>& other : Object().Parent()->GetAllInChildren<CityButtonOnEarth>()) {
        // Hanging plates are left out here; StandsIntoHangingPlate deals with them.
        if (other.Get() == this || !other->m_Plate || !other->ShowsPlate() || other->m_Hangs) continue;
        // The southern pin keeps its plate where it is; of two at one height, the later one rises.
        const float otherNorth = other->targetTransform->WorldPoint().y;
        if (otherNorth > north || (otherNorth == north && other->Object().SiblingIndex() > Object().SiblingIndex()))
            continue;
        const float gap = std::abs(Widget::Of(other->Object())->ScreenRect().Center().y - dot.y);
        // Over the other plate where it stands, which may itself have risen over a pin further south.
        const float clear = plate.y + spacing + other->m_Lift * scale;
        // For plates 60 high with a spacing of 6 and dots 20 apart, the lift is 46; if the other
        // plate has itself risen by 46, it is 92. The largest demand among the neighbours wins.
        if (!IsBeside(*other) && gap < clear) lift = std::max(lift, clear - gap);
    }
    return lift / scale;
}

float CityButtonOnEarth::DropUnderNeighbours() const {
    const float dot = Widget::Of(Object())->ScreenRect().Center().y;
    const float scale = PixelsPerUnit();
    const float spacing = k_PlateSpacing * scale;
    const float top = dot - m_PlateAt.y * scale;
    float drop = 0;
    for (const Ref<CityButtonOnEarth>& other : Object().Parent()->GetAllInChildren<CityButtonOnEarth>()) {
        if (other.Get() == this || !other->m_Plate || !other->ShowsPlate() || !other->m_Hangs) continue;
        // Hanging, the northern pin keeps its plate where it is and the southern one goes lower.
        const float otherDot = Widget::Of(other->Object())->ScreenRect().Center().y;
        // At equal height the earlier sibling goes lower. This agrees with LiftOverNeighbours,
        // where the later one rises, and lets just one of the two give way.
        if (otherDot < dot || (otherDot == dot && other->Object().SiblingIndex() < Object().SiblingIndex())) continue;
        const float otherBottom = otherDot - (other->m_PlateAt.y + other->m_Lift + other->m_Plate->Size().y) * scale;
        // With this plate's top at 490 and the other's bottom at 450, the drop is 46 including the
        // spacing.
        if (!IsBeside(*other)) drop = std::max(drop, top - otherBottom + spacing);
    }
    return drop / scale;
}

bool CityButtonOnEarth::StandsIntoHangingPlate(float lift) const {
    const float dot = Widget::Of(Object())->ScreenRect().Center().y;
    const float scale = PixelsPerUnit();
    const Vec2 plate = m_Plate->Size() * scale;
    const float spacing = k_PlateSpacing * scale;
    const float bottom = dot + (m_PlateAt.y + lift) * scale;
    for (const Ref<CityButtonOnEarth>& other : Object().Parent()->GetAllInChildren<CityButtonOnEarth>()) {
        if (other.Get() == this || !other->m_Plate || !other->ShowsPlate() || !other->m_Hangs) continue;
        const float otherDot = Widget::Of(other->Object())->ScreenRect().Center().y;
        const float otherTop = otherDot - (other->m_PlateAt.y + other->m_Lift) * scale;
        const float otherBottom = otherTop - other->m_Plate->Size().y * scale;
        if (!IsBeside(*other) && bottom < otherTop + spacing && bottom + plate.y > otherBottom - spacing) return true;
    }
    return false;
}

void CityButtonOnEarth::Stand(float lift) {
    if (!m_Plate) return;
    m_Hangs = false;
    m_Lift = lift;
    m_Plate->SetPivot({m_Plate->Pivot().x, 0});
    // Reckoned from the stored place, not the present one, so that calling this every frame does
    // not add up the lift.
    m_Plate->SetAt(m_PlateAt + Vec2(0, lift));
    m_Leader->SetPivot({0.5f, 0});
    m_Leader->SetAt(m_LeaderAt);
    // The leader grows by the plate's lift, so it still reaches it.
    m_Leader->SetHeight(m_LeaderHeight + lift);
}

void CityButtonOnEarth::Hang(float drop) {
    m_Hangs = true;
    m_Lift = drop;
    m_Plate->SetPivot({m_Plate->Pivot().x, 1});
    // Mirrors the standing place below the dot: an offset of 40 with a drop of 46 gives -86.
    m_Plate->SetAt(Vec2(m_PlateAt.x, -m_PlateAt.y - drop));
    m_Leader->SetPivot({0.5f, 1});
    m_Leader->SetAt(Vec2(m_LeaderAt.x, -m_LeaderAt.y));
    m_Leader->SetHeight(m_LeaderHeight + drop);
}
