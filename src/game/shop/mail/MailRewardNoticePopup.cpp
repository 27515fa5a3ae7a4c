/*
 * Summarises collected mail from parameters of the form "type,amount". Init hides every layout,
 * picks the one made for the number of parameters, fills its slots in order and only then shows
 * it.
 */
#include "game/shop/mail/MailRewardNoticePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/shop/mail/MailRewardNoticeItem.h"
#include "game/shop/mail/MailboxPopupMailItem.h"
#include "game/tables/SpriteDictionary.h"

DEFINE_COMPONENT(MailRewardNoticePopup)

void MailRewardNoticePopup::Init(const PopupInfo& popupInfo) {
    // Closing it in any way is taking note, so whatever waits on it goes on.
    PopupInfo info = popupInfo;
    info.cancelCallback = info.okCallback;
    BasePopup::Init(info);
    for (const Ref<MailRewardNoticeItem>& layout : descList) layout->SetActive(false);
    const size_t kinds = popupInfo.paramArray.size();
    // Three parameters use descList[2]. With none, or more than there are layouts, nothing can be
    // shown, so the popup is accepted at once.
    if (kinds == 0 || kinds > descList.size()) return OkEvent();

    const MailRewardNoticeItem& layout = *descList[kinds - 1];
    size_t slot = 0;
    for (const std::string& parameter : popupInfo.paramArray) {
        const std::vector<std::string_view> parts = Split(parameter, ',');
        // A malformed parameter is skipped without using up a slot, so later rewards close the
        // gap.
        if (parts.size() != 2 || slot >= layout.images.size() || slot >= layout.texts.size()) continue;
        layout.images[slot]->SetSprite(MailboxPopupMailItem::IconOf(*icons, parts[0]));
        layout.texts[slot]->SetText(parts[1]);
        ++slot;
    }
    descList[kinds - 1]->SetActive(true);
}
