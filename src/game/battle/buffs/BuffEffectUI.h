#pragma once

#include "engine/scene/Component.h"

class Image;
class SpriteDictionary;
class Text;

/// The icon of a card's stat bonus. It counts the bonus down, and destroys itself at the end or at a defeat.
class BuffEffectUI : public Component {
public:
    Ref<SpriteDictionary> iconDictionary;
    Ref<Image> image;
    /// Covers more of the icon as the time passes.
    Ref<Image> imageDark;
    Ref<Text> effectText;
    Ref<Text> durationText;

    void Init(std::string_view typeName, std::string_view effect, float duration);

    COMPONENT(BuffEffectUI, Component, FIELDS(iconDictionary, image, imageDark, effectText, durationText))

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void RemoveBuffEffect(bool value);
    void ShowRemain();

    float m_Duration = 0;
    float m_Remain = 0;
    int m_DisplayedRemainSec = -1;
};
