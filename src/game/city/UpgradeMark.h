#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// An arrow that tells the largest pack of levels (25, 10 or 1) that the coins would buy for a building.
class UpgradeMark : public Component {
public:
    static constexpr float k_RefreshSeconds = 0.2f;

    SpritePtr arrow1Sprite, arrow10Sprite, arrow25Sprite, text10Sprite, text25Sprite;
    Ref<Image> markImage;
    Ref<Image> textImage;

    void Init(std::string_view buildingID);
    void StopUpdate() { CancelCalls(); }
    void UpdateOnce();

    COMPONENT(UpgradeMark, Component,
              FIELDS(arrow1Sprite, arrow10Sprite, arrow25Sprite, text10Sprite, text25Sprite, markImage, textImage))

protected:
    void OnEnabled() override { UpdateOnce(); }

private:
    void Show(const SpritePtr& arrow, const SpritePtr& text);

    std::string m_BuildingID;
};
