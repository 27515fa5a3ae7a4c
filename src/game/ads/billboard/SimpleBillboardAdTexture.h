#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Sets up a channel's picture on its own object from a few plain settings, and then stops.
class SimpleBillboardAdTexture : public Component {
public:
    enum class ChannelType_t { DynamicImageAndVideo, DynamicVideo, DynamicImage, StaticImage };

    std::string channelName;
    std::string channelTags;
    ChannelType_t channelType = ChannelType_t::DynamicImageAndVideo;
    bool shrinkToFitAspectRatio = false;
    std::string defaultClip;
    bool flipX = true;
    bool flipY = false;

    COMPONENT(SimpleBillboardAdTexture, Component,
              FIELDS(channelName, channelTags, channelType, shrinkToFitAspectRatio, defaultClip, flipX, flipY))

protected:
    void OnStarted() override;
};
