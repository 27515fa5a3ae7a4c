/*
 * Keeps its object active only when the game's language equals the configured one, and on a tap
 * opens the terms page under a loading overlay.
 */
#include "game/app/title/TermsUI.h"

#include "engine/ui/Button.h"
#include "game/platform/PlatformManager.h"
#include "game/text/LanguageUtils.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(TermsUI)

void TermsUI::OnCreated() {
    SetActive(LanguageUtils::GetLanguage() == targetLanguage);
    button->onClick.Add(this, &TermsUI::OnClick);
}

void TermsUI::OnClick() const {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The callback takes the overlay down again and captures nothing of this object.
    PlatformManager::Instance().ShowWeb(title, Services::Instance().settings.account.webUrl + urlForAOS,
                                        [] { GlobalUI::Instance().HideCommonLoadingUI(); });
}
