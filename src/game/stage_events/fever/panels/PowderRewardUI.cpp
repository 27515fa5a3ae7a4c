/*
 * Lays out a gain as digit pictures and moves the total from its old value to the new one when the
 * animation says so.
 */
#include "game/stage_events/fever/panels/PowderRewardUI.h"

#include "engine/scene/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(PowderRewardUI)

void PowderRewardUI::Init(int powder, int64_t ownPowder, Callback callback) {
    m_OwnPowder = ownPowder;
    m_Callback = std::move(callback);
    SetActive(true);

    numberObjectPool->DeactivateAll();
    int place = 0;
    for (const char digit : std::to_string(powder)) {
        const Ref<SceneObject> image = numberObjectPool->GetFirstObject();
        // Pooled images may come in any order, so each is placed by its digit's position. The gain
        // must not be negative, since a minus sign has no picture.
        image->SetSiblingIndex(place++);
        image->Get<Image>()->SetSprite(numberArray.at(digit - '0'));
    }
    // Starts from the total before the gain: 30 gained with 130 owned shows 100, until
    // AnimEvent_UpdateOwnPowder shows 130.
    ownPowderText->SetText(std::to_string(ownPowder - powder));
}

void PowderRewardUI::AnimEvent_UpdateOwnPowder() {
    ownPowderText->SetText(std::to_string(m_OwnPowder));
}

void PowderRewardUI::AnimEvent_Callback() {
    m_Callback();
    SetActive(false);
}
