#pragma once

#include "engine/render/Sprite.h"
#include "game/shop/items/ShopProductCardPack.h"

/// A package: what it holds, how many are left of its limit, and sold out once none are.
class ShopProductPackage : public ShopProductCardPack {
public:
    Ref<Image> frameImage;
    SpritePtr frameOnSprite, frameOffSprite;
    Ref<Image> rodadImage;
    Ref<Text> countText;
    Ref<SceneObject> soldOutText;

    using ShopProductCardPack::Init;
    void Init(const ShopData& product, const std::string& cost, Handler<const ShopData&> onClick);
    void UpdateUI();
    void OnChange(const std::string& /*productID*/) { UpdateUI(); }
    /// The purchases left of the lifetime limit, else of the month's; 0 for a product with neither.
    static int GetRemainCount(const ShopData& product);

    COMPONENT(ShopProductPackage, ShopProductCardPack,
              FIELDS(frameImage, frameOnSprite, frameOffSprite, rodadImage, countText, soldOutText))

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
