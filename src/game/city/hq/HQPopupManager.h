#pragma once

#include <string>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class AchievementPopup;
class AfterTimeTravelPopup;
class ArtifactDetailPopup;
class ArtifactDetailPreviewPopup;
class ArtifactLotsPopup;
class DungeonHeroSelectPopup;
class DungeonKaijuCardSelectPopup;
class GainArtifactPopup;
class GainCardPackPopup;
class GainHeroPopup;
class GainMoonstonePopup;
class HQConfirmPopup;
class LanguagePopup;
class LevelPopup;
class MoonstoneAdsPopup;
class MovieDungeonCostumeInfoPopup;
class MovieDungeonPopup;
class MovieDungeonReadyPopup;
class OperatorRoomPopup;
class ReceiveRewardPopup;
class SimpleMessagePopup;
class TimeShardRewardPopup;
class TimeTravelPopup;

/// Opens every popup of the headquarters: each `Open...` turns its arguments into a request on that popup's own
/// layer, which shows one popup at a time. The layers are the popup layers below this object.
class HQPopupManager : public PrefabSingleton<HQPopupManager> {
public:
    Ref<HQConfirmPopup> confirmPopup;
    Ref<ArtifactLotsPopup> artifactLotsPopup;
    Ref<ArtifactDetailPopup> artifactDetailPopup;
    /// Lies on the detail's layer, so that the two wait for each other.
    Ref<ArtifactDetailPreviewPopup> artifactDetailPreviewPopup;
    Ref<GainArtifactPopup> gainArtifactPopup;
    Ref<GainArtifactPopup> levelUpArtifactPopup;
    Ref<GainArtifactPopup> destroyArtifactPopup;
    Ref<TimeTravelPopup> timeTravelPopup;
    Ref<AfterTimeTravelPopup> afterTimeTravelPopup;
    Ref<TimeShardRewardPopup> destroyArtifactConfirmPopup;
    Ref<LanguagePopup> languagePopup;
    Ref<LevelPopup> levelPopup;
    Ref<AchievementPopup> achievementPopup;
    Ref<GainCardPackPopup> gainCardPackPopup;
    Ref<ReceiveRewardPopup> receiveRewardPopup;
    Ref<TimeShardRewardPopup> timeTravelBoostConfirmPopup;
    Ref<GainMoonstonePopup> gainMoonstonePopup;
    Ref<MoonstoneAdsPopup> moonstoneAdsPopup;
    Ref<SimpleMessagePopup> disableMoonButtonPopup;
    /// The price in premium currency, on a green button.
    Ref<HQConfirmPopup> cashCostPopup;
    Ref<MovieDungeonPopup> movieDungeonPopup;
    /// The dungeon's rules, from the help button on its window.
    Ref<BasePopup> movieDungeonInfoPopup;
    Ref<MovieDungeonCostumeInfoPopup> movieDungeonCostumeInfoPopup;
    Ref<MovieDungeonReadyPopup> movieDungeonReadyPopup;
    Ref<DungeonKaijuCardSelectPopup> dungeonKaijuCardSelectPopup;
    Ref<DungeonHeroSelectPopup> dungeonHeroSelectPopup;
    Ref<OperatorRoomPopup> operatorRoomPopup;
    Ref<GainHeroPopup> gainHeroPopup;

    void Init();

    void OpenConfirmPopup(std::string title, std::string description, std::string buttonText, bool useCoinIcon,
                          Callback callback = {});
    void OpenArtifactLotsPopup(std::string cost, Callback callback);
    void OpenArtifactDetailPopup(std::string artifactID, Callback callback);
    void OpenArtifactDetailPreviewPopup(std::string artifactID, Callback callback = {});
    void OpenGainArtifactPopup(std::string artifactID, Callback callback);
    void OpenLevelUpArtifactPopup(std::string artifactID, Callback callback);
    void OpenDestroyArtifactPopup(std::string artifactID, Callback callback);
    void OpenDestroyArtifactConfirmPopup(std::string reward, std::string cost, Callback callback);
    void OpenTimeTravelPopup();
    void OpenAfterTimeTravelPopup(Callback callback);
    void OpenLanguagePopup();
    void OpenLevelPopup();
    void OpenAchievementPopup();
    /// The pack is drawn and granted as its popup opens.
    void OpenGainCardPackPopup(std::string cardPackID, Callback callback = {});
    /// The callback runs however these close.
    void OpenReceiveRewardPopup(std::string title, std::string reward, Callback callback);
    void OpenGainMoonstonePopup(std::string reward, Callback callback = {});
    void OpenMoonstoneAdsPopup(std::string areaID, Callback callback = {});
    void OpenDisableMoonButtonPopup(std::string message, Callback callback = {});
    /// Only their ok runs the callback.
    void OpenTimeTravelBoostConfirmPopup(std::string reward, std::string cost, Callback callback);
    /// Its button looks disabled while the premium currency falls short of the price, and still answers.
    void OpenCashCostPopup(std::string title, std::string description, int64_t price, Callback callback);
    void OpenMovieDungeonPopup();
    void OpenMovieDungeonInfoPopup();
    void OpenMovieDungeonCostumeInfoPopup(std::string dungeonID);
    void OpenMovieDungeonReadyPopup(std::string dungeonID, int level);
    void OpenMovieDungeonCardSelectPopup(std::string dungeonID, Callback callback);
    void OpenMovieDungeonHeroSelectPopup(std::string dungeonID, Callback callback);
    void OpenOperatorRoomPopup();
    /// `callback` runs however it closes.
    void OpenGainHeroPopup(std::string heroID, Callback callback = {});
    /// Whether a popup of the hub is on screen.
    bool IsAnyShown() const;
    /// Cancels what is on screen.
    void CloseAll();

    COMPONENT(HQPopupManager, Component,
              FIELDS(confirmPopup, artifactLotsPopup, artifactDetailPopup, artifactDetailPreviewPopup,
                     gainArtifactPopup, levelUpArtifactPopup, destroyArtifactPopup, timeTravelPopup,
                     afterTimeTravelPopup, destroyArtifactConfirmPopup, languagePopup, levelPopup, achievementPopup,
                     gainCardPackPopup, receiveRewardPopup, timeTravelBoostConfirmPopup, gainMoonstonePopup,
                     moonstoneAdsPopup, disableMoonButtonPopup, cashCostPopup, movieDungeonPopup, movieDungeonInfoPopup,
                     movieDungeonCostumeInfoPopup, movieDungeonReadyPopup, dungeonKaijuCardSelectPopup,
                     dungeonHeroSelectPopup, operatorRoomPopup, gainHeroPopup),
              ACTIONS(OpenLanguagePopup, OpenTimeTravelPopup, OpenLevelPopup, OpenAchievementPopup,
                      OpenMovieDungeonPopup, OpenMovieDungeonInfoPopup, OpenOperatorRoomPopup, CloseAll))

protected:
    void OnEnabled() override { Init(); }

private:
    std::vector<BasePopup*> Popups() const;
};
