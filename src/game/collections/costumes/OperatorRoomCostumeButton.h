#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;

/// One costume of the operator room, with a mark while it is not worn and a lock while it is not owned. Its costume
/// comes with the scene.
class OperatorRoomCostumeButton : public Component {
public:
    std::string costumeID;
    Ref<Image> image;
    Ref<Button> button;
    Ref<SceneObject> disableImage;
    Ref<SceneObject> lockImage;

    void Init(std::string id, std::function<void(const std::string&)> onClick);
    void OnClick();
    static bool IsValidCostumeID(const std::string& id);
    void UpdateUI();

    COMPONENT(OperatorRoomCostumeButton, Component, FIELDS(costumeID, image, button, disableImage, lockImage),
              ACTIONS(OnClick))

private:
    std::function<void(const std::string&)> m_OnClick;
};
