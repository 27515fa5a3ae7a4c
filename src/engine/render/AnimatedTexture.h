#pragma once

#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

/// Plays a clip of frames, or shows one still picture, on a face of a fixed size: a screen, a poster, a billboard.
/// The frames of the clip "Name" are the sprites "Name0", "Name1"... up to the first that is missing.
class AnimatedTexture : public Drawable {
public:
    std::string clip;
    float framesPerSecond = 6;
    /// The face, in the object's own units.
    Vec2 size{1, 1};
    /// Keeps the picture's proportions, centred inside the face, instead of stretching it to fill the face.
    bool shrinkToFitAspectRatio = false;
    bool flipX = false;
    bool flipY = false;
    Color color{1, 1, 1, 1};
    /// The frame on show, from 0; -1 while there is nothing to show.
    int frame = -1;

    /// Shows this picture, held still, in place of the clip. An empty one gives the face back to the clip.
    void ShowPicture(SpritePtr picture);
    bool isShowingPicture() const { return m_Picture != nullptr; }
    /// Starts the clip again from its first frame.
    void Resync() { m_Elapsed = 0; }
    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    /// The sprite on show, or null.
    const Sprite* shown() const;

    /// Which frame of `count` is on show after this many seconds; -1 when there are none.
    static int FrameAt(double seconds, float framesPerSecond, int count);
    /// Where a picture of this size lands on a face of that size, centred on the object.
    static Rect PlaceOnFace(Vec2 picture, Vec2 face, bool keepProportions);

    void Draw(DrawList& list) override;

    COMPONENT(AnimatedTexture, Drawable,
              FIELDS(clip, framesPerSecond, size, shrinkToFitAspectRatio, flipX, flipY, color, frame))

protected:
    void OnFrame() override;

private:
    void FindFrames();

    std::vector<SpritePtr> m_Frames;
    SpritePtr m_Picture;
    std::string m_FramesOf;
    int m_FramesFoundAt = -1;
    double m_Elapsed = 0;
};
