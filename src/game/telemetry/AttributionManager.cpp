/*
 * Writes attribution events to the record sink under the token that the settings give for each
 * event name. SendAdEvent maps a kind of ad to its impression and user events and adds the totals;
 * these all end in SendEvent, which drops events until Init has run. Daily events leave an expiry
 * time in the save, keyed by token, so the limit outlasts a restart once the save is written.
 */
#include "game/telemetry/AttributionManager.h"

#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/records/RecordSink.h"
#include "services/support/JsonLine.h"

DEFINE_COMPONENT(AttributionManager)

namespace {

using EventToken = AttributionManager::EventToken;

/// The day of the daily events is that of UTC+9.
constexpr TimeSpan k_DayOffset = TimeSpan::FromHours(9);

struct AdEventPair {
    EventToken impression;
    EventToken user;
};

std::optional<AdEventPair> EventsOf(AdsType type) {
    using enum EventToken;
    switch (type) {
        case AdsType::FreeCardPack: return {{Ad_Card_Imp, Ad_Card_User}};
        case AdsType::DefenseFailureReward: return {{Ad_Defense_bid_Imp, Ad_Defense_bid_User}};
        case AdsType::ComBack: return {{Ad_Return_bid_Imp, Ad_Return_bid_User}};
        case AdsType::SpecialCardPack: return {{Ad_Special_Imp, Ad_Special_User}};
        case AdsType::DefenseFailureBoost: return {{Ad_Boost_bid_Imp, Ad_Boost_bid_User}};
        case AdsType::AutoClick: return {{Ad_Autoclick_bid_Imp, Ad_Autoclick_bid_User}};
        case AdsType::OpenAd: return {{Ad_Appopen_Imp, Ad_Appopen_User}};
        case AdsType::ReducedMillingColony:
        case AdsType::DestroyUFO:
        case AdsType::LoginBonus:
        case AdsType::EventStage:
        case AdsType::Movie:
        case AdsType::ReducedFreeCardPack: return {{Ad_Etc_bid_Imp, Ad_Etc_bid_User}};
        default: return std::nullopt;
    }
}

// An event without an entry in the settings goes out under its own name; one whose entry is empty
// yields an empty token, which SendEvent drops.
std::string TokenOf(EventToken event) {
    const std::string name(EnumName(event));
    const auto& tokens = Services::Instance().settings.attribution.eventTokens;
    const auto token = tokens.find(name);
    return token == tokens.end() ? name : token->second;
}

/// True the first time of a day. The next save of the core section keeps the mark.
bool MarkSentToday(const std::string& token) {
    const DateTime now = DateTime::UtcNow();
    if (Save().GetExpireTime(token) > now) return false;
    // At 16:00 UTC it is 01:00 of the next day in UTC+9; the end of that day, taken back by nine
    // hours, is 15:00 UTC tomorrow.
    Save().SetExpireTime(token, (now + k_DayOffset).date().AddDays(1) - k_DayOffset);
    return true;
}

}  // namespace

void AttributionManager::Init() {
    if (std::exchange(m_isValidated, true)) return;
    Object().KeepAcrossScenes();
    const Services& services = Services::Instance();
    services.records->Write("attribution", "Start",
                            JsonLine().Add("app", services.settings.attribution.appToken).text());
}

void AttributionManager::SendEvent(EventToken event, bool isDailyUnique) {
    if (!hasInstance() || !Instance().m_isValidated) return;
    const std::string token = TokenOf(event);
    // The daily check sets the mark itself, so it must come last: a dropped event would otherwise
    // use up the day.
    if (token.empty() || (isDailyUnique && !MarkSentToday(token))) return;
    Services::Instance().records->Write("attribution", EnumName(event), JsonLine().Add("token", token).text());
}

void AttributionManager::SendAdEvent(AdsType adsType) {
    const auto events = EventsOf(adsType);
    // A kind of ad without events does not count towards the totals either.
    if (!events) return;
    SendEvent(events->impression, false);
    SendEvent(events->user, true);
    SendAdEventTotal();
}

void AttributionManager::SendAdEventTotal() {
    SendEvent(EventToken::Ad_Total_Imp_bid, false);
    SendEvent(EventToken::Ad_Daily_Users_bid, true);
}
