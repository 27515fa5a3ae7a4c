#pragma once

#include "engine/scene/Component.h"

class Text;

/// The board on which the tutorial says what to do.
class NoticeBoard : public Component {
public:
    Ref<Text> noticeText;

    void Show(std::string_view text);
    void Hide();

    COMPONENT(NoticeBoard, Component, FIELDS(noticeText), ACTIONS(Show, Hide))
};
