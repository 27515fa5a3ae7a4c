#pragma once

#include <memory>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "game/ui/controls/ButtonLook.h"

class Animator;
class Button;
class Image;
class Slider;
class SpriteDictionary;
class Text;
struct MissionData;
struct MissionSave;

/// One row of the mission popup: a goal, the progress towards it, and the button that claims its reward.
class MissionPopupItem : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Slider> slider;
    Ref<Button> button;
    Ref<Text> rewardText;
    Ref<Image> rewardImage;
    Ref<SceneObject> clearedObject;
    /// By trigger type, and by reward type.
    Ref<SpriteDictionary> icons;
    ButtonLook coinLook;
    ButtonLook rodadLook;
    /// Gets "Active" when a new mission takes the row.
    Ref<Animator> animator;
    Asset<SoundClip> clickClip;

    /// Without a mission the row hides itself.
    void Init(std::shared_ptr<MissionSave> mission);
    /// Shows the mission, its progress and its reward, which it pays once it is done. A row whose mission was claimed
    /// with nothing to follow it stays, claimed, until the list is next opened, so that no other row moves under the
    /// finger.
    void UpdateUI();
    /// Pays the reward of a mission that is done, and puts a new one in its place.
    void OnClick();

    COMPONENT(MissionPopupItem, Component,
              FIELDS(iconImage, descriptionText, progressText, slider, button, rewardText, rewardImage, clearedObject,
                     icons, coinLook, rodadLook, animator, clickClip),
              ACTIONS(OnClick))

protected:
    void OnEnabled() override { UpdateUI(); }

private:
    void PayReward(const MissionData& data) const;

    void ShowClaimed();

    std::shared_ptr<MissionSave> m_Mission;
    bool m_IsClaimed = false;
};
