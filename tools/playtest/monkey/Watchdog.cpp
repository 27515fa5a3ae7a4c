#include "tools/playtest/monkey/Watchdog.h"

#include <fmt/ranges.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/app/loading/CommonLoadingUI.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/core/TimeManager.h"
#include "game/shop/screen/InGameShopPanel.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/stage_events/fever/FeverPoint.h"
#include "game/state/SaveData.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Script.h"

namespace {

/// Longer than any wait of the game's own; the fake services answer at once.
constexpr double k_LongestSpin = 15;
/// Entrances, deaths and rewards release their pauses within a few seconds; a pause that is its own fault lasts.
constexpr double k_LongestQuietPause = 30;
constexpr std::string_view k_GlobeReadout = "positionText";
/// Even a defeated city earns with every tap.
constexpr double k_LongestStall = 300;

bool IsInBattle() {
    return InGameManager::hasInstance() && InGameManager::Instance().started() && SaveData::hasInstance() &&
           Save().isLoaded();
}

}  // namespace

void Watchdog::Observe(double now) {
    WatchFigures();
    WatchSpinner(now);
    WatchPauses(now);
    WatchProgress(now);
}

std::optional<Watchdog::Progress> Watchdog::Take() {
    if (!IsInBattle()) return std::nullopt;
    return Progress{.city = Save().currentCityID(),
                    .stage = Save().stage(),
                    .coin = Save().coin().ToDouble(),
                    .coinEarned = Save().accumulCoin().ToDouble(),
                    .tutorials = fmt::to_string(fmt::join(Save().GetTutorial(), " ")) + " " +
                                 TutorialManager::Instance().runningTutorialID()};
}

bool Watchdog::IsSpinning() {
    return !World::FindAll<CommonLoadingUI>().empty();
}

bool Watchdog::IsHeld() {
    if (TutorialManager::hasInstance() && TutorialManager::Instance().isRunning()) return true;
    if (DialogueManager::hasInstance() && DialogueManager::Instance().isOpened()) return true;
    if (!World::FindAll<BasePopup>().empty() || IsSpinning()) return true;
    if (IsInBattle() && Save().IsCurrentCityDefeated()) return true;
    // An entrance or a death holds the battle too, but never for long, so it needs no test of its own.
    return GameCanvasManager::hasInstance() && GameCanvasManager::Instance().feverPoint->crosshair->IsActive();
}

bool Watchdog::IsQuiet() {
    if (!IsInBattle() || IsHeld()) return false;
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) return false;
    return World::FindAll<InGameShopPanel>().empty();
}

void Watchdog::WatchFigures() {
    for (const Ref<Text>& text : World::FindAll<Text>()) {
        // The globe's readout gives its tilt and turn, which have a sign.
        if (text->Object().Name() == k_GlobeReadout) continue;
        const std::optional<std::string> shown = Objects::TextOf(text->Object());
        if (shown && shown->size() > 1 && shown->front() == '-' &&
            std::isdigit(static_cast<unsigned char>((*shown)[1]))) {
            Fail("{} shows a negative figure: {}", text->Object().Name(), *shown);
        }
    }
}

void Watchdog::WatchSpinner(double now) {
    if (!IsSpinning()) {
        m_SpinningSince.reset();
    } else if (!m_SpinningSince) {
        m_SpinningSince = now;
    } else if (now - *m_SpinningSince > k_LongestSpin) {
        Fail("the spinner has been up for {:.0f} s", now - *m_SpinningSince);
    }
}

void Watchdog::WatchPauses(double now) {
    const double sinceLastLook = m_LastLook ? now - *m_LastLook : 0;
    m_LastLook = now;
    if (!TimeManager::hasInstance()) return;
    const TimeManager& pauses = TimeManager::Instance();
    if (pauses.pauseBuildingUnitCount() == 0 && pauses.pauseMonsterCount() == 0) {
        m_QuietPause = 0;
    } else if (IsQuiet()) {
        m_QuietPause += sinceLastLook;
    }
    if (m_QuietPause > k_LongestQuietPause) {
        Fail(
            "the battle has been paused for {:.0f} s with nothing on screen to hold it ({} pauses of the units, {} "
            "of the monsters)",
            m_QuietPause, pauses.pauseBuildingUnitCount(), pauses.pauseMonsterCount());
    }
}

void Watchdog::WatchProgress(double now) {
    const std::optional<Progress> progress = Take();
    // The first look after a restart is no progress, or restarting would hide a stall.
    if (progress && m_Last && progress != m_Last) m_ProgressAt = now;
    if (progress) m_Last = progress;
    if (now - m_ProgressAt > k_LongestStall) {
        Fail("stalled: neither stage, coins nor tutorial moved on for {:.0f} s", now - m_ProgressAt);
    }
}
