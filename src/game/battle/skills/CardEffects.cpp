/*
 * Turns a played card into its effect. Play looks the card up in the save and takes one of two
 * paths: a routine that loads a skill prefab from its asset bundle, or StartBuff, which hands the
 * card's percentages to BuffManager and shows an icon for each. Only the skill path touches
 * m_LoadedBundles, whose counts rise as a load begins and fall in UnloadActiveSkill. A skill that
 * was loaded therefore needs exactly one later UnloadActiveSkill call with its ID.
 */
#include "game/battle/skills/CardEffects.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffEffectUI.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/battle/skills/ActiveSkillEffect.h"
#include "game/core/StatBuff.h"
#include "game/core/Stats.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(CardEffects)

namespace {
/// One of the stats that a card can raise, in percent.
struct CardBonus {
    const char* iconType;
    const char* statKey;
    float KaijuCardData::* base;
    float KaijuCardData::* factor;
};

// StartBuff walks this table, so another stat needs only another row, and the order of the rows is
// the order in which the icons appear.
constexpr CardBonus k_Bonuses[] = {
    {"Damage", Stats::Key::DamageByCard, &KaijuCardData::damage, &KaijuCardData::damageFactor},
    {"CriticalRate", Stats::Key::CriticalRate, &KaijuCardData::criticalRate, &KaijuCardData::criticalRateFactor},
    {"CriticalDamage", Stats::Key::CriticalDamage, &KaijuCardData::criticalDamage,
     &KaijuCardData::criticalDamageFactor},
    {"SpawnSpeed", Stats::Key::SpawnSpeedByCard, &KaijuCardData::spawnSpeed, &KaijuCardData::spawnSpeedFactor},
};

std::string BundleOf(std::string_view skillID) {
    return GameData::Instance().activeSkills.at(skillID)->assetBundleName;
}

SpritePtr TargetIcon(const std::string& target) {
    if (target.empty()) return {};
    return GlobalUI::Instance().GetSprite(MetaData::k_AssetBundle_BuffTargetSpritePrefix + target);
}
}  // namespace

void CardEffects::Play(std::string cardID) {
    const auto card = Save().GetKaijuCard(cardID);
    if (!card) return;
    const KaijuCardEvolutionData* step = card->evolutionData();
    // An evolution step replaces the card's own skill even when the step names none; such a card
    // falls through to its stat bonuses.
    const std::string& skillID = step ? step->activeSkillID : card->data().activeSkillID;
    if (skillID.empty()) return StartBuff(cardID);
    StartRoutine(LoadActiveSkill(skillID, std::move(cardID)));
}

void CardEffects::StartBuff(std::string_view cardID) {
    const auto card = Save().GetKaijuCard(cardID);
    if (!card) return;
    const KaijuCardData& data = card->data();
    const float duration = data.durationSec * static_cast<float>(Stats::Instance().Get(Stats::Key::CardDuration));
    std::vector<std::string> targets{data.applyTarget, data.applyTarget2};
    std::erase(targets, "");

    for (const CardBonus& bonus : k_Bonuses) {
        if (data.*bonus.base <= 0) continue;
        // Level 1 gives the bare base. With base 10, factor 2 and level 4 the value is 10 + 2 * 3
        // = 16. A base of zero or less skips the stat, whatever its factor.
        const float value = data.*bonus.base + data.*bonus.factor * static_cast<float>(card->level - 1);
        BuffManager::Instance().AddBuff(std::make_unique<StatBuff>(duration, bonus.statKey, targets, value));
        Instantiate<BuffEffectUI>(buffEffectPrefab, buffEffectRoot)
            ->Init(bonus.iconType, Format("+{0}%", value), duration);
    }
    GlobalUI::Instance().ShowCommonToast(card->skillText(), TargetIcon(data.applyTarget),
                                         TargetIcon(data.applyTarget2));
}

Routine CardEffects::LoadActiveSkill(std::string skillID, std::string cardID) {
    // Counted from here, or an earlier copy that ends meanwhile would take the bundle away. Counted by bundle, since
    // unloading one takes every skill in it, and two skills may share one.
    const std::string bundle = BundleOf(skillID);
    ++m_LoadedBundles[bundle];
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    const auto prefab = AssetBundleLoader::LoadAsset<Template>(bundle, skillID);
    // A failed load gives back the count taken above, since no skill will exist to do it.
    if (!prefab) co_return UnloadActiveSkill(skillID);

    const Ref<ActiveSkillEffect> skill = Instantiate<ActiveSkillEffect>(prefab, &Object());
    skill->Object().SetLocalScale(InGameManager::Instance().monsterScale());
    skill->Init(std::move(cardID));
}

void CardEffects::UnloadActiveSkill(std::string_view skillID) {
    const std::string bundle = BundleOf(skillID);
    int& count = m_LoadedBundles[bundle];
    // A surplus call stops here, so the count never goes negative. With two skills playing from
    // one bundle, the first to end takes it from 2 to 1 and the second, reaching 0, unloads it.
    if (count == 0) return;
    if (--count == 0) AssetBundleLoader::UnloadLoadedAssetbundle(bundle);
}
