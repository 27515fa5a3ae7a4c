/*
 * Moves a control into an indicator group and later returns it to its old parent and index. `Init`
 * records the home, lifts the control and listens for its use; `OnUsed` puts it back, then runs
 * the callback. While it is lifted, `OnLateFrame` holds it at the position it had.
 */
#include "game/tutorial/TutorialButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/tutorial/TutorialIndicatorGroup.h"
#include "game/ui/BasePopup.h"

DEFINE_COMPONENT(TutorialButton)

void TutorialButton::Init(TutorialIndicatorGroup& group, std::string_view text, Callback callback) {
    Widget::RebuildAll();
    m_IsMoved = true;
    m_Callback = std::move(callback);
    m_PrevParent = Object().Parent();
    m_PrevSiblingIndex = Object().SiblingIndex();
    m_PrevPosition = Position();

    // The target, size, layout state and popup are all read before `SetParent`, since afterwards
    // the control's parents are the group's.
    const Vec2 target =
        indicatorPositionTransform ? indicatorPositionTransform->Position() : Get<Widget>()->ScreenRect().Center();
    const Vec2 size = Get<Widget>()->Size();
    const bool isInLayout = !Get<Widget>()->IsAnchored();
    // A popup dims what lies behind it already; a second dim would cover the popup the player is to use.
    const Ref<BasePopup> popup = Object().GetInParents<BasePopup>();
    const std::optional<Rect> popupFrame = popup ? popup->FrameRect() : std::nullopt;
    Object().SetParent(&group.Object(), Keep::WorldPlace);
    if (isInLayout) LeavePlaceholder(size);
    group.PointAt(target, flipArrow, text, !popup, popupFrame, noteAwayFromArrow);
    Listen(true);
}

void TutorialButton::LeavePlaceholder(Vec2 size) {
    // Made on the first lift out of a layout and reused for later ones.
    if (!m_Placeholder) m_Placeholder = SceneObject::Create("Placeholder", m_PrevParent.Get())->Add<Widget>();
    m_Placeholder->SetSize(size);
    m_Placeholder->SetMargin(Get<Widget>()->Margin());
    m_Placeholder->Object().SetSiblingIndex(m_PrevSiblingIndex);
    m_Placeholder->SetActive(true);
}

void TutorialButton::PutBack() {
    // Clearing the flag here makes a second call harmless: `OnUsed` puts the control back, and the
    // ending guide calls this again.
    if (!std::exchange(m_IsMoved, false)) return;
    if (m_Placeholder) m_Placeholder->SetActive(false);
    Object().SetParent(m_PrevParent.Get(), Keep::WorldPlace);
    // The index counts among the old parent's children, so it is set only after the return to that
    // parent.
    Object().SetSiblingIndex(m_PrevSiblingIndex);
    Listen(false);
}

void TutorialButton::OnLateFrame() {
    if (m_IsMoved) SetPosition(m_PrevPosition);
}

void TutorialButton::Listen(bool listens) {
    // Generic because a button's click and a toggle's value change are separate events; a button
    // wins where both exist.
    const auto change = [&](auto& event) {
        listens ? event.Add(this, &TutorialButton::OnUsed) : event.Remove(this, &TutorialButton::OnUsed);
    };
    if (const auto button = Object().GetInChildren<Button>(Search::All)) {
        change(button->onClick);
    } else {
        change(Object().GetInChildren<Toggle>(Search::All)->onValueChanged);
    }
}

void TutorialButton::OnUsed() {
    // The control is home and no longer listening before the callback runs, so the callback may
    // start another guide on it.
    PutBack();
    m_Callback();
}
