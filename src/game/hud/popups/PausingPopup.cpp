/*
 * Freezes the battle and lifts the coin counter over the dim for an open popup, then undoes both.
 * Init takes the pause and CancelEvent gives it back, while the counter returns in OnDeactive,
 * once no other shown popup needs it.
 */
#include "game/hud/popups/PausingPopup.h"

#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/ui/sorting/CanvasSorting.h"

DEFINE_COMPONENT(PausingPopup)

bool PausingPopup::IsCoinsShownByAnother() const {
    return std::ranges::any_of(AllShown(), [this](const Ref<BasePopup>& popup) {
        const auto* other = dynamic_cast<const PausingPopup*>(popup.Get());
        return other && other != this && other->showsCoins;
    });
}

void PausingPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    if (showsCoins) MainCanvasManager::Instance().coinCanvasSorting->ChangeSortingOverPopup();
    if (pausesBattle && !std::exchange(m_HoldsPause, true)) TimeManager::Instance().PauseAll();
}

void PausingPopup::CancelEvent() {
    BasePopup::CancelEvent();
    // A repeated cancel, or one on a popup that took no pause, finds false here and resumes
    // nothing.
    if (std::exchange(m_HoldsPause, false)) TimeManager::Instance().ResumeAll();
}

void PausingPopup::OnDeactive() {
    // Before the layer goes on, as the next popup may want the counter too; one still open below keeps it.
    if (showsCoins && !IsCoinsShownByAnother()) MainCanvasManager::Instance().coinCanvasSorting->ResetSorting();
    BasePopup::OnDeactive();
}
