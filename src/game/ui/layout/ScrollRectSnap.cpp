/*
 * Brings an item to the middle by moving the whole row, which shows its own middle at x = 0. Init
 * must come first, since the other methods use the count, width and gap that it measures;
 * GotoIndex then sets a goal that OnFrame eases towards.
 */
#include "game/ui/layout/ScrollRectSnap.h"

#include "engine/ui/Layout.h"

DEFINE_COMPONENT(ScrollRectSnap)

void ScrollRectSnap::Init() {
    const SceneObject& list = content->Object();
    m_ItemCount = static_cast<int>(std::ranges::count_if(list.Children(), &SceneObject::IsActive));
    if (m_ItemCount == 0) return;
    m_ItemWidth = list.Child(0).Get<Widget>()->Size().x;
    m_Spacing = content->Gap();
    MoveContent(CenterPosition(0));
}

float ScrollRectSnap::CenterPosition(int index) const {
    // With 5 items of 100 and gaps of 20, index 0 gives 120 * 2 = 240, and index 4 gives -240.
    return (m_ItemWidth + m_Spacing) * (0.5f * static_cast<float>(m_ItemCount - 1) - static_cast<float>(index));
}

int ScrollRectSnap::GetCenterIndex() const {
    if (m_ItemCount == 0) return 0;
    const auto count = static_cast<float>(m_ItemCount);
    // Dropping the fraction picks the nearest item: in that same row, x = 240 gives 2.5 - 2 = 0.5,
    // so 0, and x = 0 gives 2.5, so 2.
    return static_cast<int>(std::clamp(count / 2 - content->At().x / (m_ItemWidth + m_Spacing), 0.0f, count - 1));
}

void ScrollRectSnap::GotoIndex(int index) {
    m_ForcePosition = CenterPosition(index);
    m_IsForceMove = true;
}

void ScrollRectSnap::MoveContent(float x) const {
    content->SetAt({x, content->At().y});
}

void ScrollRectSnap::OnFrame() {
    if (!m_IsForceMove) return;
    const float x = Lerp(content->At().x, m_ForcePosition, Time::Delta() * k_LerpSpeed);
    MoveContent(x);
    m_IsForceMove = std::abs(x - m_ForcePosition) > k_ArrivedThreshold;
}
