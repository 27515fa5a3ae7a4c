#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Text;
class TimeText;

/// The longitude, latitude and local time of the targeted city, beside it on the globe.
class CityDecoInfoPanel : public Component {
public:
    Ref<Text> longitudeText;
    Ref<Text> latitudeText;
    Ref<TimeText> timeText;

    void Init(std::string_view cityID);
    void Show(bool value);

    COMPONENT(CityDecoInfoPanel, Component, FIELDS(longitudeText, latitudeText, timeText), ACTIONS(Show))

protected:
    void OnCreated() override { Show(false); }
};
