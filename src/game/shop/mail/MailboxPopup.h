#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "game/ui/BasePopup.h"

class Button;
class MailboxPopupMailItem;
class Text;

/// The mailbox: the offerwall balance and every mail, each collected by its row, or all mails at once with a summary.
/// Its opener's callback runs once on every way out, so a pause taken for it is always released.
class MailboxPopup : public BasePopup {
public:
    Ref<Text> infoText, countText;
    Ref<Button> getAllButton;
    Ref<SceneObject> getAllDisabledImage;
    Ref<SceneObject> content;
    Asset<Template> mailItemPrefab;

    void Init(const PopupInfo& popupInfo) override;
    void UpdateMailItems();
    void UpdateUi();
    void GetAllReward();

    /// For looking at it: a mail worth 10 of a type, and an empty mailbox.
    void TestAddMail(std::string type);
    void TestClearMailBox();

    COMPONENT(MailboxPopup, BasePopup,
              FIELDS(infoText, countText, getAllButton, getAllDisabledImage, content, mailItemPrefab),
              ACTIONS(UpdateMailItems, GetAllReward, TestAddMail, TestClearMailBox))

private:
    std::vector<Ref<MailboxPopupMailItem>> m_MailList;
    bool isMailBoxInit = false;
};
