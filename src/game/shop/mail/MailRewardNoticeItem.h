#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;

/// One layout of the mailbox summary: a slot, an icon and an amount, for each kind of reward it can show.
class MailRewardNoticeItem : public Component {
public:
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;

    COMPONENT(MailRewardNoticeItem, Component, FIELDS(images, texts))
};
