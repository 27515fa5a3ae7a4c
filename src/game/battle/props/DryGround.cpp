#include "game/battle/props/DryGround.h"

DEFINE_COMPONENT(DryGround)

namespace {
/// A city change loads the next scenery before the last one goes, so more than one may be on for a moment.
int g_Enabled = 0;
}  // namespace

bool DryGround::IsUnderfoot() {
    return g_Enabled > 0;
}

void DryGround::OnEnabled() {
    ++g_Enabled;
}

void DryGround::OnDisabled() {
    --g_Enabled;
}
