/*
 * Numbers the language buttons once the game has started, so that a button's place in the grid
 * decides its language.
 */
#include "game/text/LanguagePopup.h"

#include "game/app/GameBase.h"
#include "game/text/LanguageButton.h"

DEFINE_COMPONENT(LanguagePopup)

void LanguagePopup::OnCreated() {
    BasePopup::OnCreated();
    GameBase::Instance().AddStartGameDoneCallback({this, &LanguagePopup::InitButtons});
}

void LanguagePopup::InitButtons() {
    int index = 0;
    // Counts from 0 in child order; a button beyond the last language name would make Init's at()
    // throw.
    for (const Ref<LanguageButton>& button : gridTransform->GetAllInChildren<LanguageButton>()) button->Init(index++);
}
