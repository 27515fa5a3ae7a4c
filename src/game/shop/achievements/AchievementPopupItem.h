#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class ImageProgressBar;
class Slider;
class Text;
struct AchievementSave;

/// One row of the achievements: the goal being worked on, the progress towards it, the levels claimed, and the button
/// that claims the level's premium currency.
class AchievementPopupItem : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> descriptionText, progressText, rewardText;
    Ref<Slider> progressBar;
    /// As many stars as levels claimed.
    Ref<ImageProgressBar> stars;
    Ref<Button> rewardButton;
    Asset<SoundClip> clickClip;

    void Init(std::string achievementID);
    void UpdateUI();
    void GetAchievementReward();
    bool canClaim() const;

    COMPONENT(AchievementPopupItem, Component,
              FIELDS(iconImage, descriptionText, progressText, rewardText, progressBar, stars, rewardButton, clickClip),
              ACTIONS(GetAchievementReward))

protected:
    void OnEnabled() override;

private:
    std::shared_ptr<AchievementSave> m_Save;
    bool m_IsBound = false;
};
