#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class AbsentIncomePopup;
struct NumberSet;
class AdPopup;
class AdRewardPopup;
class BoostPopup;
class BuildPopup;
class BuildingUIUnitSelector;
class CardEnchantConfirmPopup;
class CardEvolutionConfirmPopup;
class CardGrind2ndConfirmPopup;
class CardGrindConfirmPopup;
class GainCardPackPopup;
class GainHeroPopup;
class GradePopup;
class HeroDetailPopup;
class HerosPopup;
class InfoPopup;
class KaijuCardSelectPopup;
class LevelPopup;
class LoginBonusPopup;
class MissionPopup;
class SelectHeroCityPopup;

/// The registry of the battle screen's popups. Each `Open...` queues a request on that popup's layer and checks
/// nothing.
class InGamePopupManager : public PrefabSingleton<InGamePopupManager> {
public:
    Ref<BuildingUIUnitSelector> buildPopupUnitSelector;
    Ref<BuildingUIUnitSelector> boostPopupUnitSelector;
    Ref<BuildingUIUnitSelector> gradePopupBeforeUnitSelector;
    Ref<BuildingUIUnitSelector> gradePopupAfterUnitSelector;
    Ref<AdPopup> adPopup;
    Ref<AdRewardPopup> adRewardPopup;
    Ref<AbsentIncomePopup> absentIncomePopup;
    Ref<BuildPopup> buildPopup;
    Ref<BoostPopup> boostPopup;
    Ref<GradePopup> gradePopup;
    Ref<InfoPopup> infoPopup;
    Ref<MissionPopup> missionPopup;
    Ref<BasePopup> defeatBoostPopup;
    Ref<BasePopup> specialSupportPopup;
    Ref<LoginBonusPopup> loginBonusPopup;
    Ref<KaijuCardSelectPopup> kaijuCardSelectPopup;
    Ref<CardEnchantConfirmPopup> cardEnchantConfirmPopup;
    Ref<CardEvolutionConfirmPopup> cardEvolutionConfirmPopup;
    Ref<CardGrindConfirmPopup> cardGrindConfirmPopup;
    Ref<CardGrind2ndConfirmPopup> cardGrind2ndConfirmPopup;
    Ref<GainCardPackPopup> cardPackPopup;
    Ref<LevelPopup> levelPopup;
    Ref<HerosPopup> herosPopup;
    /// The same popup after a draw and after a level-up; the details likewise for an owned hero and a preview.
    Ref<GainHeroPopup> gainHeroPopup, levelUpHeroPopup;
    Ref<HeroDetailPopup> heroDetailPopup, heroDetailPreviewPopup;
    Ref<SelectHeroCityPopup> selectHeroCityPopup;

    void Init();

    /// Confirming runs `adCallback`; cancelling runs `callback`.
    void OpenAbsentIncomePopup(const NumberSet& income, Callback callback, Callback adCallback);
    void OpenAdPopup(std::string title, std::string desc, std::string button, std::string rewardType,
                     std::string reward, Callback adCallback = {}, Callback cancelCallback = {},
                     Callback subCallback = {});
    void OpenAdRewardPopup(std::string title, std::string desc, std::string button, std::string rewardType,
                           std::string reward, Callback callback = {}, Callback cancelCallback = {});
    void OpenBuildPopup(std::string buildingID, Callback okCallback = {}, Callback cancelCallback = {});
    void OpenBoostPopup(std::string buildingID, std::string beforeDPS, std::string boostID, Callback okCallback = {},
                        Callback cancelCallback = {});
    void OpenGradePopup(std::string buildingID, Callback okCallback = {}, Callback cancelCallback = {});
    void OpenInfoPopup();
    void OpenMissionPopup();
    void OpenLevelPopup();
    void OpenDefeatBoostPopup(Callback okCallback = {}, Callback cancelCallback = {});
    void OpenSpecialSupportPopup(Callback okCallback = {}, Callback cancelCallback = {});
    void OpenLoginBonusPopup(Callback okCallback = {}, Callback cancelCallback = {});
    void OpenKaijuCardSelectPopup(Callback okCallback = {}, Callback cancelCallback = {});
    /// Each confirmation runs `okCallback`; a cancel changes nothing.
    void OpenCardEnchantConfirmPopup(std::string cardID, Callback okCallback);
    void OpenCardEvolutionConfirmPopup(std::string cardID, Callback okCallback);
    void OpenCardGrindConfirmPopup(std::string cardID, std::string descText, std::string rewardText,
                                   Callback okCallback);
    void OpenCardGrind2ndConfirmPopup(std::string descText, Callback okCallback);
    /// The pack is drawn and granted as its popup opens; `callback` runs when it closes.
    void OpenCardPackPopup(std::string cardPackID, Callback callback = {});
    /// Each hero popup runs `callback` however it closes.
    void OpenHerosPopup();
    void OpenGainHeroPopup(std::string heroID, Callback callback = {});
    void OpenLevelUpHeroPopup(std::string heroID, Callback callback = {});
    void OpenHeroDetailPopup(std::string heroID, Callback callback = {});
    void OpenHeroDetailPreviewPopup(std::string heroID, Callback callback = {});
    void OpenSelectHeroCityPopup(std::string heroID, Callback callback = {});

    /// Cancels whatever is on screen. Requests that are still queued stay queued.
    void CloseAll();
    void CloseAllAndSetReopenInfoPopups();
    /// Brings the city's list back if a monster's entrance or the fever bonus closed it.
    void ReopenInfoPopups();

    /// Gives a unit's picture to, or takes it from, every popup that previews units.
    void CreateUnitUI(std::string_view unitID, const Asset<Template>& unitUIObject);
    void DestroyUnitUI(std::string_view unitID);

    void TestAdPopup();
    void TestOpenLoginBonusPopup() { OpenLoginBonusPopup(); }
    void TestKaijuCardSelectPopup() { OpenKaijuCardSelectPopup(); }
    void TestCardPackPopup(std::string cardPackID) { OpenCardPackPopup(std::move(cardPackID)); }

    COMPONENT(InGamePopupManager, Component,
              FIELDS(buildPopupUnitSelector, boostPopupUnitSelector, gradePopupBeforeUnitSelector,
                     gradePopupAfterUnitSelector, adPopup, adRewardPopup, absentIncomePopup, buildPopup, boostPopup,
                     gradePopup, infoPopup, missionPopup, loginBonusPopup, kaijuCardSelectPopup,
                     cardEnchantConfirmPopup, cardEvolutionConfirmPopup, cardGrindConfirmPopup,
                     cardGrind2ndConfirmPopup, cardPackPopup, levelPopup, herosPopup, gainHeroPopup, levelUpHeroPopup,
                     heroDetailPopup, heroDetailPreviewPopup, selectHeroCityPopup),
              OPTIONAL(defeatBoostPopup, specialSupportPopup),
              ACTIONS(OpenInfoPopup, OpenMissionPopup, OpenLevelPopup, OpenHerosPopup, CloseAll, TestAdPopup,
                      TestOpenLoginBonusPopup, TestKaijuCardSelectPopup, TestCardPackPopup))

protected:
    void OnEnabled() override { Init(); }

private:
    std::vector<BasePopup*> Popups() const;
    std::array<Ref<BuildingUIUnitSelector>, 4> UnitSelectors() const;

    bool m_ReopenInfoPopup = false;
};
