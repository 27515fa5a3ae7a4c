/*
 * Steps both corners of the anchor towards the chosen box in each frame, by at most extendSpeed,
 * until they match it.
 */
#include "game/ui/layout/ExtendAnchors.h"

DEFINE_COMPONENT(ExtendAnchors)

void ExtendAnchors::Reset() {
    m_Extent = false;
    m_Changing = true;
}

void ExtendAnchors::OnFrame() {
    if (!m_Changing) return;
    const Anchor from = rectTransform->GetAnchor();
    const Anchor& to = m_Extent ? extendBound : normalBound;
    // Compared before the step, so one more frame runs after arrival and writes the same anchor.
    m_Changing = from != to;
    rectTransform->SetAnchor({MoveTowards(from.min, to.min, extendSpeed), MoveTowards(from.max, to.max, extendSpeed)});
}
