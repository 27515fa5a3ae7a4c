/*
 * Shows the rewards and pauses the game until the animation event resumes it.
 */
#include "game/battle/display/TorvanaxSuccessUI.h"

#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(TorvanaxSuccessUI)

void TorvanaxSuccessUI::Show(std::string_view coin, std::string_view rodad, std::string_view exp) {
    coinText->SetText(coin);
    rodadText->SetText(rodad);
    expText->SetText(exp);
    SetActive(true);
    TimeManager::Instance().PauseAll();
    // Must follow PauseAll: the banner's own animation has to run on to reach
    // AnimEvent_Deactivate.
    Get<Animator>()->speed = 1;
}

void TorvanaxSuccessUI::AnimEvent_Deactivate() {
    SetActive(false);
    TimeManager::Instance().ResumeAll();
}
