#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class SelectHeroCityPopup;
class Text;

/// One city of the hero's city choice: chosen, open, or locked.
class HeroCityItem : public Component {
public:
    Ref<Image> buttonImage;
    SpritePtr normalSprite, selectedSprite, lockedSprite;
    Ref<Image> countryFlagImage;
    /// All four white unless markup says otherwise.
    Color countryFlagColor_Locked;
    Ref<Text> cityNameText;
    Color cityNameColor_Normal;
    Color cityNameColor_Selected;
    Color cityNameColor_Locked;

    const std::string& cityID() const { return m_CityID; }
    void Init(std::string cityID, SelectHeroCityPopup& popup);
    /// `currentCityID` is the hero's city now.
    void Refresh(const std::string& currentCityID);
    void OnButtonClickEvent();

    COMPONENT(HeroCityItem, Component,
              FIELDS(buttonImage, normalSprite, selectedSprite, lockedSprite, countryFlagImage, countryFlagColor_Locked,
                     cityNameText, cityNameColor_Normal, cityNameColor_Selected, cityNameColor_Locked),
              ACTIONS(OnButtonClickEvent), NEEDS(Button))

private:
    Ref<Button> m_Button;
    std::string m_CityID;
    Ref<SelectHeroCityPopup> m_SelectHeroCityPopup;
};
