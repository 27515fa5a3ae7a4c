/*
 * Plays numbered sprites as a looping clip on a flat face. Each OnFrame looks the frames up again
 * if the clip or the packs changed, adds to the elapsed time and sets `frame`; Draw then shows
 * that frame. A picture given to ShowPicture takes precedence over the clip until it is replaced
 * by null.
 */
#include "engine/render/AnimatedTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(AnimatedTexture)

void AnimatedTexture::ShowPicture(SpritePtr picture) {
    m_Picture = std::move(picture);
}

const Sprite* AnimatedTexture::shown() const {
    if (m_Picture) return m_Picture.get();
    return frame >= 0 && frame < frameCount() ? m_Frames[static_cast<std::size_t>(frame)].get() : nullptr;
}

int AnimatedTexture::FrameAt(double seconds, float framesPerSecond, int count) {
    if (count <= 0) return -1;
    if (!(framesPerSecond > 0) || !(seconds > 0)) return 0;
    const double step = std::floor(seconds * framesPerSecond);
    // At 10 frames a second, 2.5 s is step 25, which in a clip of 8 shows frame 1. The remainder
    // is taken before the cast, so a long run does not overflow the int.
    return static_cast<int>(std::fmod(step, count));
}

Rect AnimatedTexture::PlaceOnFace(Vec2 picture, Vec2 face, bool keepProportions) {
    if (!keepProportions || picture.x <= 0 || picture.y <= 0) return Rect::Around({0, 0}, face);
    // The smaller ratio fits both sides: a 200 by 100 picture on a 100 by 100 face becomes 100 by
    // 50.
    const float scale = std::min(face.x / picture.x, face.y / picture.y);
    return Rect::Around({0, 0}, picture * scale);
}

void AnimatedTexture::OnFrame() {
    // A bundle that comes or goes may bring or take frames, so the clip is looked up again whenever the packs change.
    if (clip != m_FramesOf || Assets::Version() != m_FramesFoundAt) FindFrames();
    m_Elapsed += Time::Delta();
    frame = m_Picture ? 0 : FrameAt(m_Elapsed, framesPerSecond, frameCount());
}

void AnimatedTexture::FindFrames() {
    // A change of packs alone keeps the time, so the clip goes on from where it was.
    if (clip != m_FramesOf) m_Elapsed = 0;
    m_FramesOf = clip;
    m_FramesFoundAt = Assets::Version();
    m_Frames.clear();
    if (clip.empty()) return;
    // Numbers start at 0 and the first one not found ends the clip.
    while (SpritePtr next = Assets::Find<Sprite>(clip + std::to_string(m_Frames.size()))) {
        m_Frames.push_back(std::move(next));
    }
}

void AnimatedTexture::Draw(DrawList& list) {
    const Sprite* picture = shown();
    if (!picture || color.a <= 0) return;
    Affine transform = Object().WorldTransform();
    if (flipX) transform.xAxis = -transform.xAxis;
    if (flipY) transform.yAxis = -transform.yAxis;
    list.AddSprite(*picture, transform, PlaceOnFace(picture->size, size, shrinkToFitAspectRatio), color);
}
