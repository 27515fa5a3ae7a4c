#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// A notice or a question. Parameters: the title, the message and the text of the ok button.
class CommonNoticePopup : public BasePopup {
public:
    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Text> buttonText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(CommonNoticePopup, BasePopup, FIELDS(titleText, descText, buttonText))
};
