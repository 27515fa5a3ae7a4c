/*
 * Runs a channel's request through a waiting state: a request restarts the clock, and either the
 * service's answer or the timeout checked on each frame ends the wait. The two may come in either
 * order. A picture that arrives after the timeout still replaces the default clip, while a late
 * empty answer leaves the face as it is.
 */
#include "game/ads/billboard/AdChannelTexture.h"

#include "engine/scene/Handler.h"
#include "engine/scene/Time.h"
#include "services/Services.h"
#include "services/ads/AdService.h"

DEFINE_COMPONENT(AdChannelTexture)

void AdChannelTexture::ReSync() {
    Resync();
    Request();
}

void AdChannelTexture::OnStarted() {
    Request();
}

void AdChannelTexture::OnFrame() {
    AnimatedTexture::OnFrame();
    // Runs after the base class has moved the frame on, so a still channel without a picture is
    // put back to frame 0, or to -1 when its clip has no frames.
    if (staticContent && !isShowingPicture()) frame = frameCount() > 0 ? 0 : -1;
    if (!m_IsWaiting) return;
    m_Waited += Time::Delta();
    if (m_Waited >= fallbackTimeout) {
        m_IsWaiting = false;
        PlayDefaultClip();
        OnFallbackTimeout();
    }
}

void AdChannelTexture::Request() {
    m_IsWaiting = true;
    m_Waited = 0;
    Services::Instance().ads->LoadBillboard(channelName, Handler<std::string>(this, &AdChannelTexture::OnContent));
}

void AdChannelTexture::OnContent(const std::string& sprite) {
    SpritePtr picture = imagesAllowed && !sprite.empty() ? Assets::Find<Sprite>(sprite) : nullptr;
    if (!picture) {
        // Nothing to show: the face is the default clip's at once, with no need to wait out the fallback time.
        if (m_IsWaiting) {
            m_IsWaiting = false;
            PlayDefaultClip();
        }
        return;
    }
    m_IsWaiting = false;
    ShowPicture(std::move(picture));
    OnPlaybackStarted();
}

void AdChannelTexture::PlayDefaultClip() {
    ShowPicture(nullptr);
    clip = defaultClip;
    OnPlaybackStarted();
}
