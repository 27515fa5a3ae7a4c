/*
 * Draws one mailbox row and collects what it stands for. The two Init overloads select the source,
 * a mail or the offerwall balance, and share Draw. GetReward pays from that source, saves, marks
 * the row as collected and then tells the popup through the callback.
 */
#include "game/shop/mail/MailboxPopupMailItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/SpriteDictionary.h"

DEFINE_COMPONENT(MailboxPopupMailItem)

namespace {
constexpr auto k_OfferwallReason = "offerwall";
}

void MailboxPopupMailItem::OnCreated() {
    getButton->onClick.Add(this, &MailboxPopupMailItem::GetReward);
}

void MailboxPopupMailItem::Init(std::string title, std::string type, int value, Callback updateUi, bool isBalance) {
    m_MailItem = nullptr;
    m_IsOldBalance = isBalance;
    m_UpdateUi = std::move(updateUi);
    Draw(title, type, value, {});
}

void MailboxPopupMailItem::Init(std::shared_ptr<MailItem> mail, Callback updateUi) {
    // The parameter is empty after the move, so Draw must read from the member.
    m_MailItem = std::move(mail);
    m_IsOldBalance = false;
    m_UpdateUi = std::move(updateUi);
    Draw(m_MailItem->title, m_MailItem->type, m_MailItem->value, m_MailItem->getTime.ToString("yyyy/MM/dd/HH:mm:ss"));
}

void MailboxPopupMailItem::Draw(const std::string& title, const std::string& type, int value, std::string date) {
    const std::string text = ToGameText(title);
    // The title is tried as a text key first; if that gives nothing, it is shown as it stands.
    titleText->SetText(text.empty() ? title : text);
    dateText->SetText(date);
    dateText->SetActive(!date.empty());
    iconImage->SetSprite(IconOf(*icons, type));
    rewardText->SetText(NameOf(type) + " x" + std::to_string(value));
    // Undoes the collected look, so a row can be given another reward by a new Init.
    getButton->SetInteractable(true);
    getDisabledImage->SetActive(false);
}

void MailboxPopupMailItem::GetReward() {
    // The button's state doubles as the collected flag: it is disabled below, so another call pays
    // nothing until the row is drawn again.
    if (!getButton->IsInteractable()) return;
    SaveData& save = Save();
    if (m_IsOldBalance) {
        // Whatever the balance is now, not what it was when the row was drawn.
        if (save.balance() > 0) save.BalanceToRodad(save.balance(), k_OfferwallReason);
    } else if (m_MailItem) {
        save.GetRewardInMail(m_MailItem->guid);
        save.SaveMailBox();
    }
    save.SaveCore();
    getButton->SetInteractable(false);
    getDisabledImage->SetActive(true);
    // Called last, so the popup checks the mailbox after this reward has been taken from the save.
    m_UpdateUi();
}

SpritePtr MailboxPopupMailItem::IconOf(const SpriteDictionary& icons, std::string_view type) {
    SpritePtr icon = icons.GetSprite(type);
    // The result is still null if the dictionary lacks the coin icon too.
    return icon ? icon : icons.GetSprite(MetaData::k_Coin);
}

std::string MailboxPopupMailItem::NameOf(std::string_view type) {
    if (type == MetaData::k_Rodad) return ToGameText("Rodad");
    if (type == MetaData::k_Moonstone) return ToGameText("Moonstones");
    if (type == MetaData::k_Powder) return ToGameText("Powder");
    if (type == MetaData::k_Time) return ToGameText("TimeShard");
    return ToGameText("Coin");
}
