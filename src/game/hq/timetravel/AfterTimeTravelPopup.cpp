/*
 * Takes the pending reward out of the save on opening, and starts the shards' flight on closing,
 * by ok or by cancel, before the base class handles the event.
 */
#include "game/hq/timetravel/AfterTimeTravelPopup.h"

#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(AfterTimeTravelPopup)

namespace {
/// The flight of a reward too large to count out.
constexpr int k_ManyShardsParticles = 10;
}  // namespace

void AfterTimeTravelPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_Reward = std::exchange(Save().timeTravelRewardTimeShard, 0);
    timeShardRewardText->SetText(FormatNumber(m_Reward));
}

void AfterTimeTravelPopup::OkEvent() {
    ShowEffect();
    BasePopup::OkEvent();
}

void AfterTimeTravelPopup::CancelEvent() {
    // A cancel that reaches an inactive popup must not start a flight.
    if (!IsActiveInHierarchy()) return;
    ShowEffect();
    BasePopup::CancelEvent();
}

void AfterTimeTravelPopup::ShowEffect() {
    // A reward of 250 passes 250 as the count; 3,000,000,000 does not fit an int, so 10 is passed
    // instead.
    const int particles =
        m_Reward <= std::numeric_limits<int>::max() ? static_cast<int>(m_Reward) : k_ManyShardsParticles;
    HQUIEffectManager::Instance().StartCustomTimeShardAbsorb(timeShardImage->Object().Position(), particles);
}
