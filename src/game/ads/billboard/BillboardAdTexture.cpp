/*
 * Adds sorting and the registry's timeout to the channel picture, calling the base class first at
 * start and on each frame. With the registry's initial 0.01 seconds, a single frame of about 0.016
 * seconds at 60 fps already ends the wait.
 */
#include "game/ads/billboard/BillboardAdTexture.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/ads/billboard/BillboardAdData.h"

DEFINE_COMPONENT(BillboardAdTexture)

void BillboardAdTexture::UpdateSorting() {
    // Looking a layer up by name every frame would cost the battle for nothing.
    if (sortingLayerName != m_LayerApplied) {
        layer = SortingLayer(sortingLayerName);
        m_LayerApplied = sortingLayerName;
    }
    order = sortingLayer;
}

void BillboardAdTexture::OnStarted() {
    AdChannelTexture::OnStarted();
    // The timeout is read only in the frame update, so setting it after the base class has sent
    // its request still governs that wait.
    fallbackTimeout = BillboardAdData::Instance().fallbackTimeout;
    UpdateSorting();
    if (StartReSync) ReSync();
}

void BillboardAdTexture::OnFrame() {
    AdChannelTexture::OnFrame();
    UpdateSorting();
}

void BillboardAdTexture::OnPlaybackStarted() {
    Log::Debug(fmt::format("billboard {} [{}] starts to play", channelName, channelTags));
}

void BillboardAdTexture::OnFallbackTimeout() {
    Log::Debug(fmt::format("billboard {} [{}] had no ad in time and plays its own clip", channelName, channelTags));
}
