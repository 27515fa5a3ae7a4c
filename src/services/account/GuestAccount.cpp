#include "services/account/GuestAccount.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/os/Device.h"
#include "services/Services.h"
#include "services/records/RecordSink.h"
#include "services/support/Digest.h"
#include "services/support/Files.h"
#include "services/support/JsonLine.h"
#include "services/support/SecretMask.h"

namespace {

/// A file of its own, because a new game empties the preference store and the account outlasts that.
constexpr const char* k_GuestFile = "guest-account";

/// "3F2A-91C0-77DE": short enough to read out to somebody.
std::string PublicCodeOf(const std::string& guestId) {
    const std::string digest = Digest::Sha256(guestId);
    const std::vector<unsigned char> bytes(digest.begin(), digest.end());
    return fmt::format("{:02X}{:02X}-{:02X}{:02X}-{:02X}{:02X}", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                       bytes[5]);
}

}  // namespace

GuestAccount::GuestAccount(Services& services)
    : m_Services(services), m_GuestId(Files::Read(services.dataFolder / k_GuestFile).value_or("")) {}

void GuestAccount::Enter(ResultCallback onDone) {
    m_Replies.Post(std::move(onDone), SignInState());
}

void GuestAccount::Login(int loginType, ResultCallback onDone) {
    if (loginType != k_GuestLogin) {
        m_Replies.Post(std::move(onDone), AccountResult{k_NoSuchProvider, "Only guests can sign in."});
        return;
    }
    if (m_GuestId.empty()) {
        m_GuestId = Device::NewGuid();
        // If this fails the guest still plays, under a code that lasts for this run.
        if (const std::error_code error =
                Files::Replace(m_Services.dataFolder / k_GuestFile, m_GuestId, Files::Durability::Buffered)) {
            Log::Warning(
                fmt::format("The guest's code cannot be kept, so it lasts for this run: {}.", error.message()));
        }
    }
    m_Replies.Post(std::move(onDone), AccountResult{});
}

void GuestAccount::GetUser(std::function<void(AccountResult, AccountUser)> onDone) {
    m_Replies.Post(std::move(onDone), SignInState(),
                   m_GuestId.empty() ? AccountUser{} : AccountUser{PublicCodeOf(m_GuestId), m_GuestId});
}

void GuestAccount::Logout(ResultCallback onDone) {
    m_GuestId.clear();
    std::error_code ignored;
    std::filesystem::remove(m_Services.dataFolder / k_GuestFile, ignored);
    m_Replies.Post(std::move(onDone), AccountResult{});
}

void GuestAccount::SetLinkedToGameService(bool linked, ResultCallback onDone) {
    m_IsLinked = linked;
    m_Replies.Post(std::move(onDone), AccountResult{});
}

std::string GuestAccount::countryCode() const {
    const std::string locale = Device::Locale();
    return locale.substr(locale.find('_') + 1);
}

void GuestAccount::SetAnalyticsInfo(const std::string& key, const std::string& value) {
    // The account number is the user's private key: the record tells accounts apart without giving it away.
    m_Services.records->Write("user", key, JsonLine().Add("value", MaskSecret(value)).text());
}

void GuestAccount::ShowBanner(int, ResultCallback onClosed) {
    m_Replies.Post(std::move(onClosed), AccountResult{});
}

void GuestAccount::ShowEndingBanner(std::function<void(bool)> onClosed) {
    m_Replies.Post(std::move(onClosed), false);
}

void GuestAccount::ShowSupport(const Presenter::Details& details, ResultCallback onClosed) {
    m_Services.presenter->ShowSupport(details, SucceedLater(std::move(onClosed)));
}

void GuestAccount::ShowWebPage(const std::string& title, const std::string& url, ResultCallback onClosed) {
    m_Services.presenter->ShowWebPage(title, url, SucceedLater(std::move(onClosed)));
}

AccountResult GuestAccount::SignInState() const {
    if (m_GuestId.empty()) return {k_NotSignedIn, "Nobody is signed in."};
    return {};
}

std::function<void()> GuestAccount::SucceedLater(ResultCallback callback) {
    return [this, callback = std::move(callback)] { m_Replies.Post(callback, AccountResult{}); };
}
