#pragma once

#include "engine/scene/Component.h"

/// Starts the app-open ad in a scene that is entered without passing the title.
class OpeningAdHandler : public Component {
public:
    float expiredCheckMinutes = 240;

    COMPONENT(OpeningAdHandler, Component, FIELDS(expiredCheckMinutes))

protected:
    void OnStarted() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
};
