/*
 * Turns a cleared achievement into a timed banner: the event handler sets the icon and restarts a
 * coroutine that shows the text, waits, then hides it again.
 */
#include "game/shop/achievements/Notification.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/records/RewardData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(Notification)

namespace {
constexpr auto k_IconPrefix = "Icon_Achievement_";
}

void Notification::OnEnabled() {
    // OnEnabled may run again, and a second subscription would handle one goal twice.
    if (std::exchange(m_IsSubscribed, true)) return;
    Events().onAchievementClear.Add(this, &Notification::OnAchievementClear);
    button->onClick.Add(this, &Notification::Dismiss);
}

void Notification::OnAchievementClear(std::string achievementID) {
    const auto record = Save().GetAchievement(achievementID);
    const AchievementData* data = record ? record->data() : nullptr;
    if (!data) return;
    if (SpritePtr sprite = GlobalUI::Instance().GetSprite(k_IconPrefix + achievementID)) icon->SetSprite(sprite);
    // The earlier routine is stopped first, or its pending hide would cut this banner short when
    // two goals clear within showDuration.
    m_Banner.Stop();
    m_Banner = StartRoutine(Show(FormatGameText(data->descriptionTextID, record->goal)));
}

void Notification::Dismiss() {
    animator->SetBool(MetaData::k_Hash_Active, false);
}

Routine Notification::Show(std::string description) {
    animator->SetBool(MetaData::k_Hash_Active, false);
    // A frame with the flag off lets the animator leave a banner still on show, so the new one
    // plays its entrance.
    co_await NextFrame();
    text->SetText(description);
    animator->SetBool(MetaData::k_Hash_Active, true);
    co_await Seconds(showDuration);
    animator->SetBool(MetaData::k_Hash_Active, false);
}
