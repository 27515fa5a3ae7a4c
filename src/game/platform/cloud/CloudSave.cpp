/*
 * Runs cloud saves and loads as a chain of asynchronous steps: fetch the network time, open the
 * saved game, read its bytes, then decide by the requested action. A save ends in writing the
 * local state; a confirmed load replaces the local state and then writes it back with a new load
 * stamp. The members carry the action, the bytes, the time and the failure callback from step to
 * step, so they belong to one operation at a time.
 */
#include "game/platform/cloud/CloudSave.h"

#include "game/app/ApplicationManager.h"
#include "game/app/BuildUtils.h"
#include "game/app/SceneLoader.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(CloudSave)

namespace {

constexpr const char* k_UnreadableNote = "\n[Fail parsing data]";

using GameHandler = Handler<SavedGame, std::string>;

GameService& Service() {
    return *Services::Instance().gameService;
}

const std::string& EncryptKey() {
    return Services::Instance().settings.savedGames.scramblingKey;
}

// Both ways of closing the popup get the same callback, so the chain goes on however the player
// dismisses it.
void ShowNotice(std::string_view titleID, const std::string& text, const Callback& onClosed) {
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(titleID), text, ToGameText("Ok"), onClosed, onClosed);
}

/// Each language brings its own patterns, and its own kind of clock.
std::string FormatDateAndTime(DateTime time) {
    const std::string hourPattern = ToGameText("Cloud_HourPattern");
    // On the 12-hour clock 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
    const std::string hour =
        hourPattern == "h" ? std::to_string((time.hour() + 11) % 12 + 1) : time.ToString(hourPattern);
    return time.ToString(ToGameText("Cloud_DatePattern")) + " " +
           FormatGameText(time.hour() < 12 ? "Cloud_TimeMorning" : "Cloud_TimeAfternoon", hour, time.minute(),
                          time.second());
}

}  // namespace

void CloudSave::OpenSavedGame(ActionType actionType, Callback failCallback) {
    // Both members are set before the first request, because a failed time request already needs
    // them.
    m_FailCallback = std::move(failCallback);
    m_ActionType = actionType;
    GlobalUI::Instance().ShowCommonLoadingUI();
    WithNetworkTime(
        {this, [this] { Service().OpenSavedGame(k_SavedGameName, GameHandler(this, &CloudSave::OnOpened)); }});
}

void CloudSave::WriteSavedGame(bool showSuccessPopup, Callback successCallback) {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The stamps go in before SaveAll and before the payload is built, so the local save and the
    // cloud copy both carry them.
    Save().SetLastCloudSave(DateTime::Now());
    Save().SetSaveVersionNumber(BuildUtils::GetBuildNumber());
    Save().SaveAll();
    if (!m_SavedGame.isOpen) {
        GlobalUI::Instance().HideCommonLoadingUI();
        FailCallback();
        return;
    }
    const GameHandler onWritten(this, [=, this](const SavedGame& game, const std::string& error) {
        if (error.empty()) m_SavedGame = game;
        OnWritten(error, showSuccessPopup, successCallback);
    });
    // The payload is built now and not when the time arrives, so later play does not slip into
    // this write.
    WithNetworkTime({this, [this, onWritten, payload = Save().GetUnitedData(EncryptKey())] {
                         Service().WriteSavedGame(m_SavedGame, payload, onWritten);
                     }});
}

std::string CloudSave::GetCloudDataTime() const {
    const auto stored = ReadStoredInfo();
    if (!stored) return "-";
    const TimeSpan playTime = TimeSpan::FromSeconds(static_cast<int32_t>(stored->totalPlayTime));
    return fmt::format("{}\n{} {}", FormatDateAndTime(stored->lastCloudSave), ToGameText("PlayTime"),
                       TimeUtils::TimeToString(playTime));
}

void CloudSave::FailCallback() {
    // Emptied before the call, so it cannot run twice, and a callback that starts a new operation
    // keeps the one it sets.
    std::exchange(m_FailCallback, nullptr)();
}

double CloudSave::loadInterval() const {
    return isIgnoreLoadTime ? 1 : GameData::Constant(MetaData::k_ConstantID_CloudLoadInterval);
}

// Runs `next` once the time is known; without a time the operation ends here. OfferLoad and
// ConfirmedLoad use the stored time instead of the device clock.
void CloudSave::WithNetworkTime(Callback next) {
    const auto onTime = [this, next = std::move(next)](std::optional<DateTime> time) {
        if (!time) {
            GlobalUI::Instance().HideCommonLoadingUI();
            Refuse("Error", ToGameText("NetworkError"));
            return;
        }
        m_NetworkTime = *time;
        next();
    };
    TimeUtils::TryGetNetworkUtcTimeAsync({this, onTime});
}

void CloudSave::OnOpened(const SavedGame& game, const std::string& error) {
    if (error.empty()) m_SavedGame = game;
    if (error.empty() && game.isOpen) {
        Service().ReadSavedGame(game, Handler<std::string, std::string>(this, &CloudSave::OnRead));
        return;
    }
    GlobalUI::Instance().HideCommonLoadingUI();
    // A game that is not open but brought no error ends the operation without a notice.
    error.empty() ? FailCallback() : FailWithError(error);
}

void CloudSave::OnRead(const std::string& bytes, const std::string& error) {
    m_LoadedData = bytes;
    GlobalUI::Instance().HideCommonLoadingUI();
    if (!error.empty()) return FailWithError(error);

    // Brought up to date first, as OfferLoad compares the play time of this device with the stored
    // one.
    ApplicationManager::Instance().IncreaseTotalPlayTime();
    m_ActionType == ActionType::Save ? DecideSave() : DecideLoad();
}

void CloudSave::DecideSave() {
    const Callback write{this, [this] { WriteSavedGame(true, nullptr); }};
    // With nothing to overwrite, no question is asked. Readable data is shown with its date in the
    // question; for unreadable data a note takes the date's place.
    if (m_LoadedData.empty()) {
        write();
    } else if (ReadStoredInfo()) {
        Ask("SaveTitle", "SaveNotification", write);
    } else {
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Error"),
                                                   ToGameText("SaveNotification") + k_UnreadableNote, ToGameText("Ok"),
                                                   write, {this, &CloudSave::FailCallback});
    }
}

void CloudSave::DecideLoad() {
    if (m_LoadedData.empty()) return Refuse("LoadTitle", ToGameText("NoSavedData"));
    const auto stored = ReadStoredInfo();
    // Goes past Refuse, so unreadable data is reported in a first load too.
    if (!stored) return FailWithNotice("Error", ToGameText("DataError") + k_UnreadableNote);

    // Build 12 accepts games saved by builds up to 12 and turns down one from 13.
    if (stored->saveVersionNumber <= BuildUtils::GetBuildNumber()) {
        OfferLoad(*stored);
    } else if (m_ActionType == ActionType::FirstLoad) {
        FailCallback();
    } else {
        ShowNotice("LoadTitle", ToGameText("DownloadNewVersion"),
                   [] { ApplicationManager::Instance().OpenMarketPage(); });
    }
}

void CloudSave::OfferLoad(const GameInfoSave& stored) {
    // Equal play time counts as up to date, so a game is offered only if it was played longer.
    if (stored.totalPlayTime <= Save().totalPlayTime()) {
        Refuse("LoadTitle", ToGameText("AlreadyUpToDate"));
    } else if (TimeUtils::GetElapsedTime(stored.lastCloudLoad, m_NetworkTime).totalSeconds() >= loadInterval()) {
        Ask("LoadTitle", "LoadNotification", {this, &CloudSave::ConfirmedLoad});
    } else {
        // With an interval of 3600 seconds and 3000 elapsed, the text gives the remaining 600 as
        // 10 minutes.
        const std::string wait =
            TimeUtils::GetRemainTimeText(stored.lastCloudLoad, std::trunc(loadInterval()), m_NetworkTime);
        Refuse("LoadTitle", ToGameText("CanLoadAfterTime") + "\n" + wait);
    }
}

void CloudSave::ConfirmedLoad() {
    if (!Save().LoadAllFromUnitedData(m_LoadedData, EncryptKey())) {
        FailWithNotice("Error", ToGameText("DataError") + k_UnreadableNote);
        return;
    }
    // The battle on screen belongs to the old game, as does a tutorial that holds back saving. It stands still from
    // here on, and is left for the title however the write-back ends.
    Save().ignoreSave = false;
    TimeManager::Instance().PauseAll();
    const Callback gotoTitle = [] { SceneLoader::Instance().GotoTitle(); };
    // The capture copies the old callback before the member is overwritten, so the new one wraps
    // it and does not call itself.
    m_FailCallback = [onFailed = m_FailCallback, gotoTitle] {
        gotoTitle();
        onFailed();
    };
    // Written back with this stamp, so that the interval between loads holds on every device.
    Save().SetLastCloudLoad(m_NetworkTime);
    WriteSavedGame(false, gotoTitle);
}

void CloudSave::OnWritten(const std::string& error, bool showSuccessPopup, const Callback& successCallback) {
    GlobalUI::Instance().HideCommonLoadingUI();
    if (!error.empty()) return FailWithError(error);
    // Dropped before the success callback runs, so a new operation started there keeps its own.
    m_FailCallback = nullptr;
    showSuccessPopup ? ShowNotice("SaveTitle", ToGameText("SaveComplete"), successCallback) : successCallback();
}

std::optional<GameInfoSave> CloudSave::ReadStoredInfo() const {
    return Save().ReadGameInfoFromUnitedData(m_LoadedData, EncryptKey());
}

void CloudSave::Refuse(std::string_view titleID, const std::string& text) {
    m_ActionType == ActionType::FirstLoad ? FailCallback() : FailWithNotice(titleID, text);
}

void CloudSave::FailWithNotice(std::string_view titleID, const std::string& text) {
    ShowNotice(titleID, text, {this, &CloudSave::FailCallback});
}

void CloudSave::FailWithError(const std::string& error) {
    const bool isAboutSignIn = error.find("iCloud") != std::string::npos;
    // An error such as "timeout" is appended in brackets to the network text.
    FailWithNotice("Error", isAboutSignIn ? ToGameText(MetaData::k_TextID_Option_FailLogin_iCloud)
                                          : ToGameText("NetworkError") + "\n[" + error + "]");
}

void CloudSave::Ask(std::string_view titleID, std::string_view questionID, Callback onYes) {
    GlobalUI::Instance().ShowCommonYesNoPopup(ToGameText(titleID), ToGameText(questionID) + "\n" + GetCloudDataTime(),
                                              ToGameText("Ok"), std::move(onYes), {this, &CloudSave::FailCallback});
}
