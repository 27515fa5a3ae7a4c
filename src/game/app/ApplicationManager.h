#pragma once

#include "engine/os/Clock.h"
#include "engine/scene/PrefabSingleton.h"

/// Answers the back key, and saves, counts the play time and schedules reminders when the game is left.
/// It does nothing until start-up has initialised it.
class ApplicationManager : public PrefabSingleton<ApplicationManager> {
public:
    /// Name an owner and an operation, `{this, &Popup::CancelEvent}`, so that it can be found again.
    using OnBackEvent = Callback;

    static constexpr double k_TotalTimeIncreaseInterval = 60.0;

    /// While set, the back key only reaches the exit popup.
    bool blockBackEvent = false;

    void Init();
    bool isInitialized() const { return m_IsInitialized; }

    /// The latest handler gets the key. While a tutorial runs, only the exit popup may add one.
    void SetBackKeyEvent(const OnBackEvent& backEvent);
    void CancelBackKeyEvent(const OnBackEvent& backEvent);
    void ClearBackKeyEvent() { m_BackEventList.clear(); }

    void ResetPlayTimer();
    /// Whole seconds since the timer was reset.
    int GetElapsedPlayTime() const;
    void IncreaseTotalPlayTime();

    void BeforeExitProcess();
    static void ScheduleLocalNotifications();
    static void ScheduleLocalNotification(int id, const std::string& message, double delayTimeSec);
    static void CancelAllLocalNotifications();

    static void ExitGame();
    static void OpenMarketPage();

    COMPONENT(ApplicationManager, Component)

protected:
    void OnCreated() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
    void OnApplicationQuit() override;

private:
    void OnBackKey();
    static bool IsOnScreen(const OnBackEvent& backEvent);
    bool IsPastTitle() const;

    std::vector<OnBackEvent> m_BackEventList;
    /// Steady, so that setting the device's clock neither adds play time nor takes it away.
    Clock::SteadyPoint m_StartTime;
    bool m_IsInitialized = false;
};
