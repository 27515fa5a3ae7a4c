#pragma once

#include "engine/scene/Component.h"

class Image;

/// A needle that eases to a value and trembles around it.
class DialUI : public Component {
public:
    Ref<Image> needleImage;
    float minAngle = 0, maxAngle = 0;
    /// From 0 to 1.
    float targetValue = 0;
    /// Each second.
    float speed = 0;
    float noiseScale = 0, noiseRate = 0;

    void SetTargetValue(float value) { targetValue = Clamp01(value); }

    COMPONENT(DialUI, Component, FIELDS(needleImage, minAngle, maxAngle, targetValue, speed, noiseScale, noiseRate),
              ACTIONS(SetTargetValue))

protected:
    void OnFrame() override;

private:
    float m_Value = 0;
};
