#pragma once

#include <string>

#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class HQConfirmPopup;
class LanguagePopup;
class MoonstoneAdsPopup;
class SimpleMessagePopup;

/// Opens every popup of the headquarters: each `Open...` turns its arguments into a request on that popup's own
/// layer, which shows one popup at a time. The layers are the popup layers below this object.
class HQPopupManager : public PrefabSingleton<HQPopupManager> {
public:
    Ref<HQConfirmPopup> confirmPopup;
    Ref<LanguagePopup> languagePopup;
    Ref<SimpleMessagePopup> gainMoonstonePopup;
    Ref<MoonstoneAdsPopup> moonstoneAdsPopup;
    Ref<SimpleMessagePopup> disableMoonButtonPopup;
    // TODO: hold and open the artifact, time travel, card pack, hero, achievement, reward, level, dungeon,
    // operator room and premium cost popups as their screens come.

    void Init();

    void OpenConfirmPopup(std::string title, std::string description, std::string buttonText, bool useCoinIcon,
                          Callback callback = {});
    void OpenLanguagePopup();
    /// Both ways of closing run the callback, as they do for the two below.
    void OpenGainMoonstonePopup(std::string reward, Callback callback = {});
    void OpenMoonstoneAdsPopup(std::string areaID, Callback callback = {});
    void OpenDisableMoonButtonPopup(std::string message, Callback callback = {});
    /// Whether a popup of the hub is on screen.
    bool IsAnyShown() const;
    /// Cancels what is on screen.
    void CloseAll();

    COMPONENT(HQPopupManager, Component,
              FIELDS(confirmPopup, languagePopup, gainMoonstonePopup, moonstoneAdsPopup, disableMoonButtonPopup),
              ACTIONS(OpenLanguagePopup, CloseAll))

protected:
    void OnEnabled() override { Init(); }
};
