/*
 * Lists what waits in the save and lets the player collect it row by row or all together. Init
 * hooks up the button and builds the rows; each row pays itself and calls back UpdateUi, which
 * refreshes only the collect-all button. GetAllReward instead pays every mail, passes the sums to
 * a summary popup and closes this one.
 */
#include "game/shop/mail/MailboxPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/shop/mail/MailboxPopupMailItem.h"
#include "game/state/SaveData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MailboxPopup)

namespace {
constexpr auto k_OfferwallTitle = "OfferwallReward";

/// The sum of each reward type, in the order the types first come.
std::vector<std::pair<std::string, int64_t>> SumsByType(const SaveData& save) {
    std::vector<std::pair<std::string, int64_t>> sums;
    const auto add = [&sums](const std::string& type, int64_t value) {
        // A linear search keeps the order of first appearance, which a sorted map would lose.
        // Mails of 3 coins, 1 moonstone and 2 coins give 5 coins, then 1 moonstone.
        const auto found = std::ranges::find(sums, type, &std::pair<std::string, int64_t>::first);
        if (found == sums.end()) {
            sums.emplace_back(type, value);
        } else {
            found->second += value;
        }
    };
    if (save.balance() > 0) add(MetaData::k_Rodad, save.balance());
    for (const auto& mail : save.GetMailBox()) add(mail->type, mail->value);
    return sums;
}
}  // namespace

void MailboxPopup::Init(const PopupInfo& popupInfo) {
    // The cancel of the opener is its ok: a pause taken for the mailbox goes however it closes.
    PopupInfo info = popupInfo;
    if (!info.cancelCallback) info.cancelCallback = info.okCallback;
    BasePopup::Init(info);
    // The flag is set as it is read, so a second Init adds no second listener; otherwise one click
    // would call GetAllReward twice.
    if (!std::exchange(isMailBoxInit, true)) getAllButton->onClick.Add(this, &MailboxPopup::GetAllReward);
    infoText->SetText(FormatGameText("MailBoxInfo1", MetaData::k_MaxMailSize));
    UpdateMailItems();
}

// Rebuilds every row from the save, with a positive offerwall balance first. Collected rows stay
// visible, disabled, until this runs again.
void MailboxPopup::UpdateMailItems() {
    for (const Ref<MailboxPopupMailItem>& item : m_MailList) {
        if (!item) continue;
        // Gone from the list at once; the object itself goes at the end of the frame.
        item->Object().SetActive(false);
        item->Object().Destroy();
    }
    m_MailList.clear();
    const SaveData& save = Save();
    const Callback updateUi{this, &MailboxPopup::UpdateUi};
    if (save.balance() > 0) {
        m_MailList.push_back(Instantiate<MailboxPopupMailItem>(mailItemPrefab, content.Get()));
        m_MailList.back()->Init(k_OfferwallTitle, MetaData::k_Rodad, save.balance(), updateUi, true);
    }
    for (const auto& mail : save.GetMailBox()) {
        m_MailList.push_back(Instantiate<MailboxPopupMailItem>(mailItemPrefab, content.Get()));
        m_MailList.back()->Init(mail, updateUi);
    }
    countText->SetText(Format("{0} / {1}", m_MailList.size(), MetaData::k_MaxMailSize));
    UpdateUi();
}

// Looks at mails alone: a balance by itself leaves the collect-all button disabled.
void MailboxPopup::UpdateUi() {
    const bool hasMail = !Save().GetMailBox().empty();
    getAllButton->SetInteractable(hasMail);
    getAllDisabledImage->SetActive(!hasMail);
}

void MailboxPopup::GetAllReward() {
    SaveData& save = Save();
    if (!IsActive() || save.GetMailBox().empty()) return;
    std::vector<std::string> sums;
    // Built before the mails are paid out, while the mailbox still holds them. Each entry is the
    // "type,amount" text that the summary splits at the comma.
    for (const auto& [type, sum] : SumsByType(save)) sums.push_back(Format("{0},{1}", type, sum));
    save.GetAllRewardInMail();
    // The summary takes over the opener's callback, for its ok and its cancel alike.
    Callback opener = std::exchange(m_OkCallback, {});
    // Both callbacks are empty before ClosePopup, so the opener's callback is left to the summary
    // and cannot run here as well.
    m_CancelCallback = {};
    GlobalUI::Instance().ShowMailboxRewardPopup(std::move(sums), std::move(opener));
    ClosePopup();
}

void MailboxPopup::TestAddMail(std::string type) {
    Save().AddMail("Test", type.empty() ? MetaData::k_Rodad : type, 10);
    if (IsActive()) UpdateMailItems();
}

void MailboxPopup::TestClearMailBox() {
    Save().ClearMailBox();
    if (IsActive()) UpdateMailItems();
}
