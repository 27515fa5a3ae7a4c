#pragma once

#include "game/ads/billboard/AdChannelTexture.h"

/// A billboard's picture, drawn at the sorting layer and order that its display gives it, and waiting for an ad only
/// as long as the run's registry says.
class BillboardAdTexture : public AdChannelTexture {
public:
    int sortingLayer = 1200;
    std::string sortingLayerName = "Enemy";
    /// Asks for the channel's ad once more as it starts.
    bool StartReSync = false;

    void UpdateSorting();

    COMPONENT(BillboardAdTexture, AdChannelTexture, FIELDS(sortingLayer, sortingLayerName, StartReSync))

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPlaybackStarted() override;
    void OnFallbackTimeout() override;

private:
    std::string m_LayerApplied;
};
