#pragma once

#include <vector>

#include "game/ui/BasePopup.h"

class MailRewardNoticeItem;
class SpriteDictionary;

/// What collecting every mail paid, one slot for each kind of reward. Its callback runs however it closes.
class MailRewardNoticePopup : public BasePopup {
public:
    /// Layout k shows k + 1 kinds.
    std::vector<Ref<MailRewardNoticeItem>> descList;
    Ref<SpriteDictionary> icons;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(MailRewardNoticePopup, BasePopup, FIELDS(descList, icons))
};
