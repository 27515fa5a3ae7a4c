/*
 * Hands the popup's parameters to the texts by index once the base Init has run; parameters beyond
 * the last text are dropped.
 */
#include "game/platform/screens/InfoPage.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(InfoPage)

void InfoPage::Init(const PopupInfo& popupInfo) {
    ServiceScreen::Init(popupInfo);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index < popupInfo.paramArray.size()) {
            texts[index]->SetText(popupInfo.paramArray[index]);
        } else {
            texts[index]->Object().Parent()->SetActive(false);
        }
    }
}
