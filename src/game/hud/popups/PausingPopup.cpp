#include "game/hud/popups/PausingPopup.h"

#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/ui/sorting/CanvasSorting.h"

DEFINE_COMPONENT(PausingPopup)

void PausingPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    if (showsCoins) MainCanvasManager::Instance().coinCanvasSorting->ChangeSortingOverPopup();
    if (!std::exchange(m_HoldsPause, true)) TimeManager::Instance().PauseAll();
}

void PausingPopup::CancelEvent() {
    BasePopup::CancelEvent();
    if (std::exchange(m_HoldsPause, false)) TimeManager::Instance().ResumeAll();
}

void PausingPopup::OnDeactive() {
    // Before the layer goes on, as the next popup may want the counter too.
    if (showsCoins) MainCanvasManager::Instance().coinCanvasSorting->ResetSorting();
    BasePopup::OnDeactive();
}
