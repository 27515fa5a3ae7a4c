#include "tools/playtest/bot/Claimer.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/achievements/AchievementPopup.h"
#include "game/shop/achievements/AchievementPopupItem.h"
#include "game/shop/mail/MailboxPopup.h"
#include "game/state/SaveData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"

namespace {

constexpr double k_RestSeconds = 60;

}  // namespace

bool Claimer::HasAchievementToClaim() {
    // The list opens with its lesson.
    if (!TutorialManager::Instance().IsRootRunningOrFinished(MetaData::k_TutorialID_Achievement)) return false;
    return std::ranges::any_of(Save().GetAllAchievements(),
                               [](const auto& entry) { return entry.second->canReceiveReward(); });
}

bool Claimer::AnswerPopup() {
    if (FindOnShow<AchievementPopup>()) {
        // The goals that can be claimed come first in the list, so the first row that offers one is in sight.
        for (const Ref<AchievementPopupItem>& item : World::FindAll<AchievementPopupItem>()) {
            if (item->IsActiveInHierarchy() && item->canClaim()) return TryTapButton(m_Finger, item->rewardButton);
        }
        return false;
    }
    const Ref<MailboxPopup> mailbox = FindOnShow<MailboxPopup>();
    return mailbox && !Save().GetMailBox().empty() && TryTapButton(m_Finger, mailbox->getAllButton);
}

bool Claimer::Rest(double now) {
    m_RestUntil = now + k_RestSeconds;
    return false;
}

bool Claimer::Move(double now) {
    if (now < m_RestUntil) return false;
    HQManager& hq = HQManager::Instance();
    if (!Save().GetMailBox().empty() && !hq.isShown()) {
        return m_Finger.TryTap(&MainCanvasManager::Instance().mailboxButton->Object()) || Rest(now);
    }
    if (!HasAchievementToClaim()) return false;
    // A popup of the battle's own, such as the city's list, goes first: the claim waits for it rather than rest.
    if (!hq.isShown() && BasePopup::IsAnyShown()) return false;
    if (!hq.isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object()) || Rest(now);
    return TryTapButton(m_Finger, hq.cityListPanel->achievementButton) || Rest(now);
}
