/*
 * Stores mail that carries rewards and pays it out, singly or all together. Mail is taken out of
 * m_MailSave before PayMail credits the wallet, so the same item cannot be paid twice by a handler
 * that runs during payment.
 */
#include <algorithm>
#include <utility>

#include "engine/os/Device.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"

namespace {

auto FindMail(const std::vector<std::shared_ptr<MailItem>>& mails, std::string_view guid) {
    return std::ranges::find(mails, guid, &MailItem::guid);
}

}  // namespace

int SaveData::MailCnt() const {
    // A waiting offerwall balance counts as one extra mail, however large it is.
    return static_cast<int>(m_MailSave.size()) + (balance() > 0 ? 1 : 0);
}

SaveData::MailBoxCode SaveData::isPossibleAddMail() const {
    if (!m_IsInitialized) return MailBoxCode::invalid;
    return std::ssize(m_MailSave) < MetaData::k_MaxMailSize ? MailBoxCode::ok : MailBoxCode::overcapacity;
}

// The size limit is not applied here; a caller that wants it asks isPossibleAddMail first.
SaveData::MailBoxCode SaveData::AddMail(std::string_view title, std::string_view type, int value) {
    if (!m_IsInitialized) return MailBoxCode::invalid;
    m_MailSave.push_back(std::make_shared<MailItem>(
        MailItem{std::string(title), std::string(type), value, DateTime::Now(), "mail-" + Device::NewGuid()}));
    SaveMailBox();
    return MailBoxCode::ok;
}

void SaveData::RemoveMail(std::string_view guid) {
    const auto found = FindMail(m_MailSave, guid);
    if (found == m_MailSave.end()) return;
    m_MailSave.erase(found);
    SaveMailBox();
}

void SaveData::GetRewardInMail(std::string_view guid) {
    const auto found = FindMail(m_MailSave, guid);
    if (found == m_MailSave.end() || (*found)->type.empty()) return;
    // Holding the item keeps it, and the guid passed on the next line, alive after the mailbox has
    // dropped it.
    const std::shared_ptr<MailItem> mail = *found;
    RemoveMail(mail->guid);
    PayMail(*mail);
}

void SaveData::GetAllRewardInMail() {
    if (balance() > 0) BalanceToRodad(balance(), "offerwall");
    // Taken out first, because a payment raises events whose handlers may send mail.
    for (const auto& mail : std::exchange(m_MailSave, {})) PayMail(*mail);
    SaveWqzNet();
    // Mail sent by handlers during the payout is already in the new list, so this save includes
    // it.
    SaveMailBox();
    SaveCore();
}

void SaveData::ClearMailBox() {
    m_MailSave.clear();
    SaveMailBox();
}

// A type that matches none of these pays nothing.
void SaveData::PayMail(const MailItem& mail) {
    if (mail.type == MetaData::k_Rodad) IncreaseRodad(mail.value);
    if (mail.type == MetaData::k_Moonstone) IncreaseMoonstone(mail.value);
    if (mail.type == MetaData::k_Powder) IncreasePowder(mail.value);
    if (mail.type == MetaData::k_Time) IncreaseTimeShard(mail.value);
    if (mail.type == MetaData::k_Coin) IncreaseCoin(mail.value);
}
