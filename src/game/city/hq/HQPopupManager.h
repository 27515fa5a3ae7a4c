#pragma once

#include <string>

#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class GainHeroPopup;
class HQConfirmPopup;
class LanguagePopup;
class OperatorRoomPopup;

/// Opens every popup of the headquarters: each `Open...` turns its arguments into a request on that popup's own
/// layer, which shows one popup at a time. The layers are the popup layers below this object.
class HQPopupManager : public PrefabSingleton<HQPopupManager> {
public:
    Ref<HQConfirmPopup> confirmPopup;
    Ref<LanguagePopup> languagePopup;
    Ref<OperatorRoomPopup> operatorRoomPopup;
    Ref<GainHeroPopup> gainHeroPopup;
    // TODO: hold and open the artifact, time travel, card pack, achievement, reward, Moon, level, dungeon and
    // premium cost popups as their screens come.

    void Init();

    void OpenConfirmPopup(std::string title, std::string description, std::string buttonText, bool useCoinIcon,
                          Callback callback = {});
    void OpenLanguagePopup();
    void OpenOperatorRoomPopup();
    /// `callback` runs however it closes.
    void OpenGainHeroPopup(std::string heroID, Callback callback = {});
    /// Whether a popup of the hub is on screen.
    bool IsAnyShown() const;
    /// Cancels what is on screen.
    void CloseAll();

    COMPONENT(HQPopupManager, Component, FIELDS(confirmPopup, languagePopup, operatorRoomPopup, gainHeroPopup),
              ACTIONS(OpenLanguagePopup, OpenOperatorRoomPopup, CloseAll))

protected:
    void OnEnabled() override { Init(); }
};
