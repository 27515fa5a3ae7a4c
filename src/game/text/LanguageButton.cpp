/*
 * Shows one language by its index and switches the game to it on a click. The platform layer is
 * told first, then LanguageUtils stores the choice and starts the text reload, and last the popup
 * above is closed.
 */
#include "game/text/LanguageButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/PlatformManager.h"
#include "game/text/LanguagePopup.h"
#include "game/text/LanguageUtils.h"

DEFINE_COMPONENT(LanguageButton)

void LanguageButton::OnCreated() {
    button->onClick.Add(this, &LanguageButton::OnClick);
}

void LanguageButton::Init(int index) {
    languageIndex = index;
    text->SetText(LanguageUtils::languageNameArray.at(static_cast<size_t>(index)));
    image->color = index == LanguageUtils::GetGameLanguageIndex() ? onColor : offColor;
}

void LanguageButton::OnClick() {
    if (languageIndex < 0 || languageIndex >= k_GameLanguageCount) return;
    const SystemLanguage language = LanguageUtils::GetGameLanguage(languageIndex);
    // The cast needs GameLanguage to number its values in the same order as the language table.
    PlatformManager::Instance().ChangeLanguage(static_cast<GameLanguage>(languageIndex));
    LanguageUtils::ChangeLanguage(language);
    Object().GetInParents<LanguagePopup>()->CancelEvent();
}
