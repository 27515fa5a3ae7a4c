#pragma once

#include "engine/scene/Component.h"

class Image;

/// Shows the first `value` of the images on and below its object: pips, or stars.
class ImageProgressBar : public Component {
public:
    int value = 0;

    void SetValue(int newValue);
    /// 0 until the object is first shown.
    int Length() const { return static_cast<int>(m_Images.size()); }
    const Ref<Image>& At(int index) const { return m_Images.at(static_cast<size_t>(index)); }

    COMPONENT(ImageProgressBar, Component, FIELDS(value), ACTIONS(SetValue))

protected:
    void OnCreated() override;
    void OnFrame() override { SetValue(value); }

private:
    std::vector<Ref<Image>> m_Images;
};
