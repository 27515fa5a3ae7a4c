#pragma once

#include "engine/scene/Component.h"

class Image;

/// Three rings that keep moving by the clock: two fill and empty again at their own pace, the third turns.
class CircleGraph3 : public Component {
public:
    float speed1 = 1;
    float speed2 = 1;
    /// Degrees a frame.
    float speed3 = 1;
    Ref<Image> ring1;
    Ref<Image> ring2;
    Ref<Image> ring3;

    COMPONENT(CircleGraph3, Component, FIELDS(speed1, speed2, speed3, ring1, ring2, ring3))

protected:
    void OnLateFrame() override;
};
