#pragma once

#include "engine/scene/Component.h"
#include "game/core/AdsType.h"

/// Lets a button or an animation announce the ad that is about to be offered, so that it loads ahead.
class AdRequestBehaviour : public Component {
public:
    AdsType requestType = AdsType::None;

    void Request();

    COMPONENT(AdRequestBehaviour, Component, FIELDS(requestType), ACTIONS(Request))
};
