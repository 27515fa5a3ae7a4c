#pragma once

#include "engine/scene/Component.h"

class Image;

/// A row of dots that lights up, from its last dot backwards, as far as a noise that flickers with the clock.
class DotGraph : public Component {
public:
    int value = 0;
    Color onColor;
    Color offColor;
    float noiseScale = 1;
    float noiseOffset = 0;

    /// Lights the last `count` dots and darkens the others.
    void Light(int count);

    COMPONENT(DotGraph, Component, FIELDS(value, onColor, offColor, noiseScale, noiseOffset))

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<Image>> m_Dots;
};
