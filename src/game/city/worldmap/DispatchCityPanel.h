#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct CityData;

/// The side panel of a city that is ready: the monsters that wait there and the coins it takes to go. The button
/// follows the wallet every frame; confirming pays, opens the city for good and changes to it.
class DispatchCityPanel : public Component {
public:
    Ref<Text> cityNameText;
    Ref<Text> countryNameText;
    Ref<Text> coinText;
    Ref<Image> flagImage;
    Ref<Button> dispatchButton;
    /// Its children are the previews, filled from the last.
    Ref<SceneObject> monstersTransform;

    const std::string& cityId() const { return m_CityId; }

    void Init(std::string cityId);
    void UpdateUI();
    void OnClickDispatch();
    void Dispatch();
    void OnTouchBackground();

    COMPONENT(DispatchCityPanel, Component,
              FIELDS(cityNameText, countryNameText, coinText, flagImage, dispatchButton, monstersTransform),
              ACTIONS(Init, OnClickDispatch, Dispatch, OnTouchBackground))

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void OnFrame() override;

private:
    bool CanPay() const;

    std::string m_CityId;
    const CityData* m_Data = nullptr;
};
