#pragma once

#include <string>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/ui/BasePopup.h"

class AchievementPopup;
class GainCardPackPopup;
class GainMoonstonePopup;
class HQConfirmPopup;
class LanguagePopup;
class LevelPopup;
class ReceiveRewardPopup;
class TimeShardRewardPopup;

/// Opens every popup of the headquarters: each `Open...` turns its arguments into a request on that popup's own
/// layer, which shows one popup at a time. The layers are the popup layers below this object.
class HQPopupManager : public PrefabSingleton<HQPopupManager> {
public:
    Ref<HQConfirmPopup> confirmPopup;
    Ref<LanguagePopup> languagePopup;
    Ref<LevelPopup> levelPopup;
    Ref<AchievementPopup> achievementPopup;
    Ref<GainCardPackPopup> gainCardPackPopup;
    Ref<ReceiveRewardPopup> receiveRewardPopup;
    Ref<TimeShardRewardPopup> timeTravelBoostConfirmPopup;
    Ref<TimeShardRewardPopup> destroyArtifactConfirmPopup;
    Ref<GainMoonstonePopup> gainMoonstonePopup;
    // TODO: hold and open the artifact, time travel, hero, Moon, dungeon, operator room and premium cost popups as
    // their screens come.

    void Init();

    void OpenConfirmPopup(std::string title, std::string description, std::string buttonText, bool useCoinIcon,
                          Callback callback = {});
    void OpenLanguagePopup();
    void OpenLevelPopup();
    void OpenAchievementPopup();
    /// The pack is drawn and granted as its popup opens.
    void OpenGainCardPackPopup(std::string cardPackID, Callback callback = {});
    /// The callback runs however these close.
    void OpenReceiveRewardPopup(std::string title, std::string reward, Callback callback);
    void OpenGainMoonstonePopup(std::string reward, Callback callback);
    /// Only their ok runs the callback.
    void OpenTimeTravelBoostConfirmPopup(std::string reward, std::string cost, Callback callback);
    void OpenDestroyArtifactConfirmPopup(std::string reward, std::string cost, Callback callback);
    /// Whether a popup of the hub is on screen.
    bool IsAnyShown() const;
    /// Cancels what is on screen.
    void CloseAll();

    COMPONENT(HQPopupManager, Component,
              FIELDS(confirmPopup, languagePopup, levelPopup, achievementPopup, gainCardPackPopup, receiveRewardPopup,
                     timeTravelBoostConfirmPopup, destroyArtifactConfirmPopup, gainMoonstonePopup),
              ACTIONS(OpenLanguagePopup, OpenLevelPopup, OpenAchievementPopup, CloseAll))

protected:
    void OnEnabled() override { Init(); }

private:
    std::vector<BasePopup*> Popups() const;
};
