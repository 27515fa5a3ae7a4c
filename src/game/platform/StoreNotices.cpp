#include "game/platform/StoreNotices.h"

#include "game/core/StringUtils.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

DEFINE_COMPONENT(StoreNotices)

void StoreNotices::OnFrame() {
    if (!GlobalUI::hasInstance() || !GlobalUI::Instance().isInitialized()) return;
    const auto problem = Services::Instance().preferences->TakeProblem();
    if (!problem) return;
    const bool isDamage = problem->kind == StoreProblem::Kind::FileDamaged;
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Error"),
                                               ToGameText(isDamage ? "Store_Damaged" : "Store_WriteFailed"));
}
