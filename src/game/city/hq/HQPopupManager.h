#pragma once

#include <string>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class DungeonHeroSelectPopup;
class DungeonKaijuCardSelectPopup;
class HQConfirmPopup;
class LanguagePopup;
class MovieDungeonCostumeInfoPopup;
class MovieDungeonPopup;
class MovieDungeonReadyPopup;

/// Opens every popup of the headquarters: each `Open...` turns its arguments into a request on that popup's own
/// layer, which shows one popup at a time. The layers are the popup layers below this object.
class HQPopupManager : public PrefabSingleton<HQPopupManager> {
public:
    Ref<HQConfirmPopup> confirmPopup;
    Ref<LanguagePopup> languagePopup;
    /// The price in premium currency, on a green button.
    Ref<HQConfirmPopup> cashCostPopup;
    Ref<MovieDungeonPopup> movieDungeonPopup;
    Ref<MovieDungeonCostumeInfoPopup> movieDungeonCostumeInfoPopup;
    Ref<MovieDungeonReadyPopup> movieDungeonReadyPopup;
    Ref<DungeonKaijuCardSelectPopup> movieDungeonCardSelectPopup;
    Ref<DungeonHeroSelectPopup> movieDungeonHeroSelectPopup;
    // TODO: hold and open the artifact, time travel, card pack, hero, achievement, reward, Moon, level and operator
    // room popups as their screens come.

    void Init();

    void OpenConfirmPopup(std::string title, std::string description, std::string buttonText, bool useCoinIcon,
                          Callback callback = {});
    void OpenLanguagePopup();
    void OpenCashCostPopup(std::string title, std::string description, std::string price, Callback callback);
    void OpenMovieDungeonPopup();
    void OpenMovieDungeonCostumeInfoPopup(std::string dungeonID);
    void OpenMovieDungeonReadyPopup(std::string dungeonID, int level);
    void OpenMovieDungeonCardSelectPopup(std::string dungeonID, Callback callback);
    void OpenMovieDungeonHeroSelectPopup(std::string dungeonID, Callback callback);
    /// Whether a popup of the hub is on screen.
    bool IsAnyShown() const;
    /// Cancels what is on screen.
    void CloseAll();

    COMPONENT(HQPopupManager, Component,
              FIELDS(confirmPopup, languagePopup, cashCostPopup, movieDungeonPopup, movieDungeonCostumeInfoPopup,
                     movieDungeonReadyPopup, movieDungeonCardSelectPopup, movieDungeonHeroSelectPopup),
              ACTIONS(OpenLanguagePopup, OpenMovieDungeonPopup, CloseAll))

protected:
    void OnEnabled() override { Init(); }

private:
    std::vector<BasePopup*> AllPopups() const;
};
