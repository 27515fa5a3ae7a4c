/*
 * Turns a costume's level into lit stars and its effect into a line of text, holding no state of
 * its own.
 */
#include "game/collections/costumes/CostumeView.h"

#include "engine/ui/Image.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/tables/records/CostumeData.h"

void CostumeView::SetStars(const std::vector<Ref<Image>>& stars, const SpritePtr& on, const SpritePtr& off, int level) {
    for (size_t star = 0; star < stars.size(); ++star) {
        stars[star]->SetActive(level >= 1);
        // Stars count from 0, so level 3 lights indexes 0, 1 and 2 and gives the rest the off
        // sprite.
        stars[star]->SetSprite(static_cast<int>(star) < level ? on : off);
    }
}

std::string CostumeView::EffectText(const CostumeData& costume) {
    if (costume.effectType.empty()) return ToGameText(MetaData::k_TextID_OperatorRoom_NoCostumeEffect);
    return FormatGameText("Skill_" + costume.effectType, FormatNumber(costume.effectValue, 2));
}
