#include "game/ads/billboard/SimpleBillboardAdTexture.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/billboard/AdChannelTexture.h"

DEFINE_COMPONENT(SimpleBillboardAdTexture)

void SimpleBillboardAdTexture::OnStarted() {
    const Ref<AdChannelTexture> texture = Object().Add<AdChannelTexture>();
    texture->channelName = channelName;
    texture->channelTags = channelTags;
    texture->staticContent = channelType == ChannelType_t::StaticImage;
    texture->imagesAllowed = channelType != ChannelType_t::DynamicVideo;
    texture->videosAllowed =
        channelType == ChannelType_t::DynamicImageAndVideo || channelType == ChannelType_t::DynamicVideo;
    texture->shrinkToFitAspectRatio = shrinkToFitAspectRatio;
    texture->defaultClip = defaultClip;
    texture->flipX = flipX;
    texture->flipY = flipY;
    // Its work is done; the engine keeps a component for as long as its object, so it only stops.
    SetEnabled(false);
}
