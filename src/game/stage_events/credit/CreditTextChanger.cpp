#include "game/stage_events/credit/CreditTextChanger.h"

#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/app/bundles/TableLoader.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(CreditTextChanger)

namespace {

/// A cell may name a text, so that a role reads in the player's language; a name of a person is shown as it is.
std::string InPlayersLanguage(const std::string& cell) {
    const std::string text = ToGameText(cell);
    return text.empty() ? cell : text;
}

}  // namespace

void CreditTextChanger::OnStarted() {
    // A scene opened without the title has no tables yet; they can be read when their bundle is at hand.
    if (!GameData::Instance().isLoaded() && AssetBundleLoader::IsLoaded(MetaData::k_GameDataAssetBundleFileName)) {
        TableLoader::ParseData();
    }
}

void CreditTextChanger::OnEnabled() {
    m_Index = 0;
}

void CreditTextChanger::ChangeText() {
    const GameData& data = GameData::Instance();
    // An empty sheet leaves the texts as they are, rather than reading a row that is not there.
    if (!data.isLoaded() || data.creditList.empty()) return;
    if (m_Index >= static_cast<int>(data.creditList.size())) m_Index = 0;
    const CreditData& row = *data.creditList[static_cast<size_t>(m_Index)];
    roleText->SetText(InPlayersLanguage(row.role));
    nameText->SetText(InPlayersLanguage(row.name));
    m_Index = (m_Index + 1) % static_cast<int>(data.creditList.size());
}
