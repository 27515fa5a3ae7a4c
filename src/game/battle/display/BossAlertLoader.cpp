/*
 * Fills and shows the boss banner after each completed spawn, unless the monster is no boss or the
 * city is defeated.
 */
#include "game/battle/display/BossAlertLoader.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LanguageUtils.h"

DEFINE_COMPONENT(BossAlertLoader)

void BossAlertLoader::OnCreated() {
    MonsterSpawner::Instance().onSpawnComplete.Add(this, &BossAlertLoader::Load);
    SetActive(false);
}

void BossAlertLoader::Load() {
    const Monster& monster = Monster::Instance();
    if (!monster.isBoss() || Save().IsCurrentCityDefeated()) return;
    SetActive(true);

    // "Kraken_02" gives "Kraken"; an ID without an underscore is used whole. The bundle is then
    // "kraken", while the asset keeps its capitals as "Kraken_TitleUI".
    const std::string name = monster.monsterID.substr(0, monster.monsterID.find('_'));
    monsterTitleUIImage->SetSprite(AssetBundleLoader::LoadAsset<Sprite>(ToLower(name), name + "_TitleUI"));
    const auto row = GameData::Instance().monsters.GetOrDefault(name);
    // Without a table row the picture is still shown, and the titles keep their previous text.
    if (!row) return;
    // Every language but Korean gets the Japanese title.
    const bool isKorean = LanguageUtils::GetLanguage() == SystemLanguage::Korean;
    const std::string& title = isKorean ? row->titleKorean : row->titleJapanese;
    titleJapanese->SetText(title);
    titleJapaneseShadow->SetText(title);
    titleEnglish->SetText(row->titleEnglish);
    titleEnglishShadow->SetText(row->titleEnglish);
}
