#pragma once

#include "engine/scene/Component.h"

class Image;

/// The ring that fills until a building's next action.
class BuildingProgress : public Component {
public:
    Ref<Image> progressImage;

    void Init();
    void Show(bool value);
    void SetProgressValue(double elapsed, double max);

    COMPONENT(BuildingProgress, Component, FIELDS(progressImage))
};
