#pragma once

#include "engine/ui/Grid.h"

struct ConvertRectTransformInfo {
    Ref<Widget> targetRectTransform;
    float minValue = 0;
    float originalValue = 0;

    RECORD(ConvertRectTransformInfo, FIELDS(targetRectTransform, minValue))
};

struct ConvertGridLayoutInfo {
    Ref<Grid> targetGridLayoutGroup;
    float minValue = 0;
    float originalValue = 0;

    RECORD(ConvertGridLayoutInfo, FIELDS(targetGridLayoutGroup, minValue))
};

/// Blends sizes and offsets from their designed values on a 9:16 screen to `minValue` on a 3:4 screen.
class AspectRatioConverter : public Component {
public:
    /// In markup write `AspectRatioConverter.height`, since the widget has a height of its own.
    std::vector<ConvertRectTransformInfo> scale, scaleX, scaleY, posY, height, top, bottom, left, right;
    std::vector<ConvertGridLayoutInfo> gridCell;

    COMPONENT(AspectRatioConverter, Component,
              FIELDS(scale, scaleX, scaleY, posY, height, top, bottom, left, right, gridCell))

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    struct Property;
    static std::span<const Property> Properties();
};
