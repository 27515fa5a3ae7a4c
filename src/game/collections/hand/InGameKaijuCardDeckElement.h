#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/collections/CardUI.h"

class Image;
class ImageProgressBar;
class Text;

/// One card of the closed hand in the dock: its face, cost and stars, dimmed while it cannot be played.
class InGameKaijuCardDeckElement : public Component {
public:
    /// One for each grade, in the order of their table.
    std::vector<CardGradeMaterial> materials;
    Color enableColor, disableColor;
    Ref<Text> costText;
    Ref<Image> frontImage, frameImage;
    Ref<ImageProgressBar> stars;
    /// Stands for an empty slot, in place of the face.
    Ref<SceneObject> cardBack, faceObject;
    /// Seconds between looks at the mana and the cool time.
    float updatePeriod = 1;

    void Init(const std::string& cardID);

    COMPONENT(InGameKaijuCardDeckElement, Component,
              FIELDS(materials, enableColor, disableColor, costText, frontImage, frameImage, stars, cardBack,
                     faceObject, updatePeriod))

protected:
    void OnEnabled() override;

private:
    Routine UpdateCoro();
    void UpdateUI();
    void ShowBack();

    std::string m_CardID;
    std::shared_ptr<KaijuCardSave> m_Save;
};
