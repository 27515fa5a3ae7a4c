#include <algorithm>

#include "engine/ui/Text.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/shop/login/LoginBonusPopup.h"
#include "tools/playtest/Value.h"

namespace {

/// The label of the slot that is uppermost, under the wheel's pointer.
const Value k_PointedAt("wheel.pointedAt", [] {
    if (!InGamePopupManager::hasInstance()) throw Value::Unavailable("there is no battle");
    const auto& labels = InGamePopupManager::Instance().loginBonusPopup->slotTexts;
    return std::ranges::max(labels, {}, [](const Ref<Text>& label) { return label->Position().y; })->GetText();
});

}  // namespace
