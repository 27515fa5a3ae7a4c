/*
 * Prepares a board's renderer when created, then waits for its group to fill in the channel and
 * call for the update, which passes these on to the texture and dresses the board.
 */
#include "game/ads/billboard/BillboardAdDisplay.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/billboard/BillboardAdData.h"

DEFINE_COMPONENT(BillboardAdDisplay)

void BillboardAdDisplay::OnCreated() {
    TakeOwnRenderer();
    if (!rend) return;
    rend->layer = SortingLayer(sortingLayerName);
    rend->order = sortingLayer;
}

void BillboardAdDisplay::UpdateChInfo() {
    if (AATexture) {
        // The ad is drawn just above its board.
        AATexture->sortingLayer = sortingLayer + 1;
        AATexture->sortingLayerName = sortingLayerName;
        AATexture->channelName = channelName;
        AATexture->channelTags = channelTags;
    }
    TakeOwnRenderer();
    // The present sprite is what the pick falls back on. Without a texture or a sprite no theme is
    // used up.
    if (!AATexture || !rend || !rend->sprite) return;
    newBoard = BillboardAdData::Instance().GetRandomeCustomClips(boardType, AATexture->defaultClip, rend->sprite);
    rend->sprite = newBoard;
}

void BillboardAdDisplay::TakeOwnRenderer() {
    if (!rend) rend = Object().Get<SpriteRenderer>();
}
