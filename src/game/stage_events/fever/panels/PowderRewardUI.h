#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ObjectPool;
class Text;

/// Presents a gain of powder, or of any other counted currency, in large digits over the total that it raises.
class PowderRewardUI : public Component {
public:
    /// A row that pools the digits' images.
    Ref<ObjectPool> numberObjectPool;
    Ref<Text> ownPowderText;
    /// The pictures of 0 to 9.
    std::vector<SpritePtr> numberArray;

    /// Shows the panel. `ownPowder` includes the gain.
    void Init(int powder, int64_t ownPowder, Callback callback);
    void AnimEvent_UpdateOwnPowder();
    void AnimEvent_Callback();

    COMPONENT(PowderRewardUI, Component, FIELDS(numberObjectPool, ownPowderText, numberArray),
              ACTIONS(AnimEvent_UpdateOwnPowder, AnimEvent_Callback))

private:
    Callback m_Callback;
    int64_t m_OwnPowder = 0;
};
