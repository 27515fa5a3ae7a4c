#include "services/ads/LocalOfferwall.h"

#include "services/Presenter.h"
#include "services/Services.h"
#include "services/records/RecordSink.h"
#include "services/support/JsonLine.h"

void LocalOfferwall::Connect(const std::string&, SuccessCallback onDone) {
    m_Replies.Post([this] { m_IsConnected = true; });
    m_Replies.Post(std::move(onDone), true);
}

void LocalOfferwall::TrackEvent(const std::string& name, int value) {
    m_Services.records->Write("funnel", name, JsonLine().Add("user", m_UserId).Add("value", value).text());
}

void LocalOfferwall::RequestContent(const std::string& placement, std::function<void(Content)> onDone) {
    const bool isWall = placement.find("offerwall") != std::string::npos;
    m_Replies.Post(std::move(onDone), isWall ? Content::Ready : Content::Nothing);
}

void LocalOfferwall::ShowContent(const std::string&, std::function<void()> onDismissed) {
    m_Services.presenter->ShowOfferwall([this, onDismissed = std::move(onDismissed)] { m_Replies.Post(onDismissed); });
}

void LocalOfferwall::GetBalance(std::function<void(std::optional<int>)> onDone) {
    m_Replies.Post(std::move(onDone), m_Balance);
}

void LocalOfferwall::Spend(int amount, SuccessCallback onDone) {
    const bool canPay = amount > 0 && amount <= m_Balance;
    if (canPay) m_Balance -= amount;
    m_Replies.Post(std::move(onDone), canPay);
}

void LocalOfferwall::Award(int amount, SuccessCallback onDone) {
    if (amount > 0) m_Balance += amount;
    m_Replies.Post(std::move(onDone), amount > 0);
}
