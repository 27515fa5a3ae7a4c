#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

class Image;
struct CostumeData;

/// What the reward panel and the operator room show alike of a costume: its stars and its effect.
class CostumeView {
public:
    /// Below level 1 every star hides; otherwise the first `level` stars are lit.
    static void SetStars(const std::vector<Ref<Image>>& stars, const SpritePtr& on, const SpritePtr& off, int level);
    static std::string EffectText(const CostumeData& costume);
};
