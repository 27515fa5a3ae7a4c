/*
 * Adds no behaviour: MailRewardNoticePopup fills the slots and switches layouts.
 */
#include "game/shop/mail/MailRewardNoticeItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(MailRewardNoticeItem)
