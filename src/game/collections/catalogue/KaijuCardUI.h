#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class KaijuCardCollectionUI;

/// A card's tile in the catalogue: its picture in colour once the player has had the card, else a black shape that
/// takes no taps.
class KaijuCardUI : public Component {
public:
    Ref<Image> cardImage, cardFrameImage;
    Ref<Button> button;

    void Init(const std::string& cardID, KaijuCardCollectionUI& collectionUI);
    void UpdateUI();
    void OnClick();

    const std::string& cardID() const { return m_CardID; }

    COMPONENT(KaijuCardUI, Component, FIELDS(cardImage, cardFrameImage, button), ACTIONS(OnClick))

protected:
    void OnEnabled() override;

private:
    KaijuCardCollectionUI* m_CollectionUI = nullptr;
    std::string m_CardID;
};
