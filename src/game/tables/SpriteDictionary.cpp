/*
 * Looks sprites up by a linear scan, so changes to the list show at once.
 */
#include "game/tables/SpriteDictionary.h"

#include <algorithm>

DEFINE_COMPONENT(SpriteDictionary)

SpritePtr SpriteDictionary::GetSprite(std::string_view key) const {
    const auto found = std::ranges::find(sprites, key, &SpriteElement::key);
    return found == sprites.end() ? nullptr : found->sprite;
}
