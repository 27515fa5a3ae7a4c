// The credits runner.
#include "game/stage_events/credit/CreditManager.h"
#include "game/stage_events/credit/Player.h"
#include "tools/playtest/Value.h"

namespace {
const Value k_Grounded("runner.grounded", [] {
    // The manager can exist without a player, so both are tested, the manager first because the
    // second test uses it.
    if (!CreditManager::hasInstance() || !CreditManager::Instance().player) {
        throw Value::Unavailable("there is no runner here");
    }
    return CreditManager::Instance().player->isGrounded();
});
}  // namespace
