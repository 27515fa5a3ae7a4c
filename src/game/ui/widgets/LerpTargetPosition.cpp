/*
 * Each late frame covers a share, lerpSpeed times the frame's seconds, of the distance left.
 */
#include "game/ui/widgets/LerpTargetPosition.h"

DEFINE_COMPONENT(LerpTargetPosition)

void LerpTargetPosition::OnLateFrame() {
    SetPosition(Lerp(Position(), targetPosition, lerpSpeed * Time::Delta()));
}
