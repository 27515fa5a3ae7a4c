#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct AreaData;

/// The detail of one mining area: its name, the settlers it takes and its smallest reward, lit while there are
/// settlers enough and grey otherwise. Its button and its background only let the area go again.
class AreaSelectPanel : public Component {
public:
    Ref<Image> areaFrameImage;
    SpritePtr areaActiveSprite;
    SpritePtr areaDeactiveSprite;
    Ref<Text> areaName;
    Color activeAreaFontColor;
    Color deactiveFontColor;
    Ref<Image> peopleImage;
    Color activePeopleImageColor;
    Ref<Text> peopleCountText;
    Color activePeopleFontColor;
    Color deactivePeopleFontColor;
    Ref<Text> maxText;
    Color activeMaxFontColor;
    Ref<Text> maxRewardText;
    Ref<Button> startButton;
    Ref<SceneObject> buttonText;

    const std::string& areaID() const { return m_AreaID; }

    void Init(std::string areaID);
    void UpdateUI(bool value);
    void StartArea();
    void OnTouchBackground();

    COMPONENT(AreaSelectPanel, Component,
              FIELDS(areaFrameImage, areaActiveSprite, areaDeactiveSprite, areaName, activeAreaFontColor,
                     deactiveFontColor, peopleImage, activePeopleImageColor, peopleCountText, activePeopleFontColor,
                     deactivePeopleFontColor, maxText, activeMaxFontColor, maxRewardText, startButton, buttonText),
              ACTIONS(Init, StartArea, OnTouchBackground))

protected:
    void OnCreated() override;

private:
    std::string m_AreaID;
    const AreaData* m_Data = nullptr;
};
