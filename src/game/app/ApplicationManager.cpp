/*
 * Holds a list of back key handlers and a play timer across scenes, and ties them to the
 * application's pause, resume and quit events. Init must run first: until then handlers are
 * refused, and the key, pause and resume are ignored. Pausing past the title adds the elapsed time
 * to the save, writes it and schedules reminders. Resuming cancels them and restarts the timer, so
 * time spent away is not counted as play. Quitting takes the same steps as pausing, without the
 * title check.
 */
#include "game/app/ApplicationManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/os/Clock.h"
#include "engine/os/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameBase.h"
#include "game/app/NativeManager.h"
#include "game/app/loading/CommonLoadingUI.h"
#include "game/core/DateTime.h"
#include "game/platform/PlatformManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ApplicationManager)

namespace {
bool IsSaveLoaded() {
    return SaveData::hasInstance() && Save().isLoaded();
}

bool IsExitPopupShowing() {
    return GlobalUI::Instance().popup()->exitPopup->IsActive();
}

bool IsGuiding() {
    return TutorialManager::hasInstance() && TutorialManager::Instance().isRunning();
}

// Negative once the time has passed, which is what lets RemindIfAhead drop reminders that are
// already due.
double SecondsUntil(DateTime time) {
    return (time - DateTime::UtcNow()).totalSeconds();
}

void Remind(int id, std::string_view textID, double seconds) {
    ApplicationManager::ScheduleLocalNotification(id, GameData::Instance().GetText(textID), seconds);
}

void RemindIfAhead(int id, std::string_view textID, double seconds) {
    if (seconds > 0) Remind(id, textID, seconds);
}
}  // namespace

void ApplicationManager::OnCreated() {
    Object().KeepAcrossScenes();
    Input::On().onBack.Add(this, &ApplicationManager::OnBackKey);
}

void ApplicationManager::Init() {
    // A second call must not get past here, or the repeating call below would be registered twice.
    if (std::exchange(m_IsInitialized, true)) return;
    ResetPlayTimer();
    CancelAllLocalNotifications();
    CallRepeating(k_TotalTimeIncreaseInterval, k_TotalTimeIncreaseInterval,
                  {this, &ApplicationManager::IncreaseTotalPlayTime});
}

void ApplicationManager::SetBackKeyEvent(const OnBackEvent& backEvent) {
    // Also while a guide runs: the popup it opened is still there when the guide is over.
    if (!m_IsInitialized || std::ranges::count(m_BackEventList, backEvent) > 0) return;
    // The newest handler sits at the end, where the key press starts its search. One that is
    // already listed keeps its old place and does not move to the front of the queue.
    m_BackEventList.push_back(backEvent);
}

void ApplicationManager::CancelBackKeyEvent(const OnBackEvent& backEvent) {
    std::erase(m_BackEventList, backEvent);
}

void ApplicationManager::OnBackKey() {
    if (!m_IsInitialized || !GlobalUI::hasInstance() || GlobalUI::Instance().commonLoadingUI->IsActive()) return;
    std::erase_if(m_BackEventList, [](const OnBackEvent& handler) { return !handler; });
    // During a guide no handler is called unless the exit popup is open. In that case the key goes
    // on to the search below, so the popup can still be answered.
    if (IsGuiding() && !IsExitPopupShowing()) {
        // A guide leaves its popup only the way it points to, and asking to leave over it would hide the guide.
        if (!BasePopup::IsAnyShown()) GlobalUI::Instance().popup()->OpenExitPopup();
        return;
    }
    // A screen that was hidden while it held the key gives it up: its handler would only find itself off and do
    // nothing, and swallow the key for good. It keeps its place in case the screen comes back.
    const auto live = std::find_if(m_BackEventList.rbegin(), m_BackEventList.rend(), IsOnScreen);
    // The block overrides even a live handler, except while the exit popup is showing; then the
    // live handler gets the key as usual.
    if (live == m_BackEventList.rend() || (blockBackEvent && !IsExitPopupShowing())) {
        GlobalUI::Instance().popup()->OpenExitPopup();
    } else {
        (*live)();
    }
}

bool ApplicationManager::IsOnScreen(const OnBackEvent& backEvent) {
    // An owner that is not a component has no object to be hidden, so its handler counts as on
    // screen.
    const auto* component = dynamic_cast<const Component*>(backEvent.Owner());
    return !component || Canvas::IsDrawn(component->Object());
}

void ApplicationManager::ResetPlayTimer() {
    m_StartTime = Clock::SteadyNow();
}

int ApplicationManager::GetElapsedPlayTime() const {
    const std::chrono::duration<double> elapsed = Clock::SteadyNow() - m_StartTime;
    // The fraction is cut off, so 59.9 seconds give 59. The clamp keeps the value within what an
    // int can hold before the cast.
    return static_cast<int>(std::clamp<double>(elapsed.count(), 0, INT32_MAX));
}

// Adding and resetting go together, so no stretch of time is counted twice, whether the repeating
// call or a pause brings it here. While no save is loaded the elapsed time is dropped, not carried
// over.
void ApplicationManager::IncreaseTotalPlayTime() {
    if (IsSaveLoaded()) Save().SetTotalPlayTime(Save().totalPlayTime() + GetElapsedPlayTime());
    ResetPlayTimer();
}

bool ApplicationManager::IsPastTitle() const {
    return m_IsInitialized && Scenes::MainName() != MetaData::k_SceneName_Title;
}

void ApplicationManager::OnApplicationPause() {
    if (IsPastTitle()) BeforeExitProcess();
}

void ApplicationManager::OnApplicationResume() {
    if (!IsPastTitle()) return;
    NativeManager::CheckEnoughSaveSpace(&GameBase::ExitGame);
    // The timer kept running while the game was in the background; restarting it here leaves that
    // time out of the next addition.
    ResetPlayTimer();
    CancelAllLocalNotifications();
}

void ApplicationManager::OnApplicationQuit() {
    PrefabSingleton::OnApplicationQuit();
    // Quitting while minimised: that time was not played.
    if (World::IsPaused()) ResetPlayTimer();
    BeforeExitProcess();
}

void ApplicationManager::BeforeExitProcess() {
    // Must come before the save is written, or the time since the last addition would be missing
    // from it.
    IncreaseTotalPlayTime();
    if (IsSaveLoaded()) Save().SaveAll();
    ScheduleLocalNotifications();
}

void ApplicationManager::ScheduleLocalNotifications() {
    // Back in the title the tables are empty for a moment, while the save stays loaded.
    if (!IsSaveLoaded() || !Save().option().isLocalNotification || !GameData::Instance().isLoaded()) return;

    for (const auto& [areaID, area] : Save().GetAllArea()) {
        RemindIfAhead(MetaData::LocalNotificationID_Moonstone, MetaData::k_TextID_LocalNotification_Message_Moonstone,
                      Save().GetRemainTimeArea(areaID));
    }
    RemindIfAhead(MetaData::LocalNotificationID_FreeCardPack, MetaData::k_TextID_LocalNotification_Message_FreeCardPack,
                  SecondsUntil(Save().GetExpireTime(MetaData::k_Shop_ProductID_CardPack_Supply)));
    if (const auto city = Save().currentCity()) {
        // The last action normally lies in the past, so its part is negative and shortens the
        // delay. With a constant of 7200 and a last action 1800 seconds ago, the reminder comes in
        // 5400 seconds; after 8000 seconds the sum is -800 and none is sent.
        RemindIfAhead(MetaData::LocalNotificationID_AbsentIncome,
                      MetaData::k_TextID_LocalNotification_Message_AbsentIncome,
                      GameData::Constant(MetaData::k_ConstantID_LocalNotification_AbsentIncome) +
                          SecondsUntil(city->lastActionTime));
    }
    // The three absence reminders count from the moment of leaving and do not depend on any state
    // in the save.
    Remind(MetaData::LocalNotificationID_Absent_01, MetaData::k_TextID_LocalNotification_Message_Absent_01,
           GameData::Constant(MetaData::k_ConstantID_LocalNotification_Absent_01));
    Remind(MetaData::LocalNotificationID_Absent_02, MetaData::k_TextID_LocalNotification_Message_Absent_02,
           GameData::Constant(MetaData::k_ConstantID_LocalNotification_Absent_02));
    Remind(MetaData::LocalNotificationID_Absent_03, MetaData::k_TextID_LocalNotification_Message_Absent_03,
           GameData::Constant(MetaData::k_ConstantID_LocalNotification_Absent_03));
    RemindIfAhead(MetaData::LocalNotificationID_SpecialStage, MetaData::k_TextID_LocalNotification_SpecialStage,
                  SecondsUntil(Save().specialStage().openTimeUtcClient));
}

void ApplicationManager::ScheduleLocalNotification(int id, const std::string& message, double delayTimeSec) {
    // Capped first, because casting a double beyond the int range is undefined. Fractions are cut
    // off, so 90.7 becomes 90.
    const auto seconds = static_cast<int>(std::min<double>(delayTimeSec, INT32_MAX));
    PlatformManager::Instance().SendLocalPush(id, seconds, message, {});
}

void ApplicationManager::CancelAllLocalNotifications() {
    PlatformManager::Instance().CancelLocalPushAll();
}

void ApplicationManager::ExitGame() {
    World::RequestQuit();
}

void ApplicationManager::OpenMarketPage() {
    // The address comes from a downloaded sheet, so it must not be able to name a file or another program.
    const std::string& url = GameData::Instance().etc.androidAppUrl;
    if (url.starts_with("https://")) Device::OpenUrl(url);
}
