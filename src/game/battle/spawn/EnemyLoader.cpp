/*
 * Holds the steps that the loaders share: deriving a bundle name from a monster ID, clearing out
 * the bodies, and waiting on an error popup between two attempts to load.
 */
#include "game/battle/spawn/EnemyLoader.h"

#include "engine/scene/ObjectUtils.h"
#include "game/battle/monster/Monster.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(EnemyLoader)

std::string EnemyLoader::BundleOf(std::string_view monsterID) {
    // Without an underscore, find returns npos and substr keeps the whole ID. "Brinemaw_Red" and
    // "Brinemaw" both give "brinemaw".
    return ToLower(monsterID.substr(0, monsterID.find('_')));
}

void EnemyLoader::RemoveBodies() {
    // Hidden first, or their clips could still report to the next enemy in this frame.
    ObjectUtils::DeactiveChildrens(Object());
    ObjectUtils::DestoryChildrens(Object());
    Monster::Instance().colorChangers.clear();
}

Routine EnemyLoader::ShowLoadErrorCoro() {
    // The flag is shared because the popup's callbacks can outlive this routine, which CancelLoad
    // may stop while the popup is still open.
    const auto isClosed = std::make_shared<bool>(false);
    const Callback close = [isClosed] { *isClosed = true; };
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_Error),
                                               ToGameText(MetaData::k_TextID_NetworkError),
                                               ToGameText(MetaData::k_TextID_Retry), close, close);
    co_await Until([&isClosed] { return *isClosed; });
}
