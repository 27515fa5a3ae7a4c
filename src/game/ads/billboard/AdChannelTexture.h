#pragma once

#include <string>

#include "engine/render/AnimatedTexture.h"

/// The picture of one ad channel. It asks the ad service for the channel's ad and shows it; when none has come within
/// the fallback time, or the service has none for the channel, it plays its default clip instead.
class AdChannelTexture : public AnimatedTexture {
public:
    std::string channelName;
    std::string channelTags;
    /// One of the game's own clips.
    std::string defaultClip;
    float fallbackTimeout = 1;
    /// A still channel holds the first frame of its clip.
    bool staticContent = false;
    bool imagesAllowed = true;
    /// The ad services serve pictures only, so far.
    bool videosAllowed = true;

    /// Asks for the channel's ad again, and starts the clip afresh.
    void ReSync();

    COMPONENT(AdChannelTexture, AnimatedTexture,
              FIELDS(channelName, channelTags, defaultClip, fallbackTimeout, staticContent, imagesAllowed,
                     videosAllowed))

protected:
    void OnStarted() override;
    void OnFrame() override;
    /// Something starts to play on the face: the channel's ad, or the default clip.
    virtual void OnPlaybackStarted() {}
    /// No ad came in time, and the default clip takes the face.
    virtual void OnFallbackTimeout() {}

private:
    void Request();
    void OnContent(const std::string& sprite);
    void PlayDefaultClip();

    float m_Waited = 0;
    bool m_IsWaiting = false;
};
