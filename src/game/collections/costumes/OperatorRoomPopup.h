#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/ui/BasePopup.h"

class Button;
class Image;
class OperatorFigure;
class OperatorRoomCostumeButton;
class Text;

/// The operator's room in the headquarters: her wardrobe, the costume she wears, what all owned costumes add to every
/// battle, and a chat with her, told a page at a time.
class OperatorRoomPopup : public BasePopup {
public:
    Ref<OperatorFigure> skeleton;
    std::vector<Ref<OperatorRoomCostumeButton>> buttons;
    Ref<Text> nameText;
    Ref<Text> effectText;
    Ref<Text> msgText;
    Ref<Button> talkButton;
    Ref<Button> nextButton;
    std::vector<Ref<Image>> stars;
    SpritePtr starOnSprite, starOffSprite;
    Ref<Text> costumeCountText;
    std::vector<Ref<Text>> costumeEffectTexts;
    Ref<Button> foldButton;
    std::vector<Ref<SceneObject>> foldObjects;
    /// Her portrait, shown until her figure has arrived.
    Ref<Image> previewImage;

    void Init(const PopupInfo& popupInfo) override;
    void ShowCostume(const std::string& costumeID);
    void OnClickTalkButton();
    void EnqueMsg(const std::string& textID);
    void SayNextMsg();
    void OnClickMoreLess();
    void OnDeactive() override;

    COMPONENT(OperatorRoomPopup, BasePopup,
              FIELDS(skeleton, buttons, nameText, effectText, msgText, talkButton, nextButton, stars, starOnSprite,
                     starOffSprite, costumeCountText, costumeEffectTexts, foldButton, foldObjects, previewImage),
              ACTIONS(OnClickTalkButton, SayNextMsg, OnClickMoreLess))

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void InitButtons();
    void LoadCostume();
    void InitTextBox();
    void LoadFigure(const std::string& costumeID, bool isOwned);
    void SetCostumeText(const std::string& costumeID);
    void UpdateTalkButton();

    bool m_Folded = true;
    std::vector<std::string> m_TalkTextIDList;
    std::deque<std::string> m_MsgQueue;
    int msgIdx = 0;
    std::string CurrentTextId;
};
