#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Moves a car or a boat along a straight line through the place where it starts. It stands still while either side is
/// paused and while the city is defeated.
class IsoMovement : public Component {
public:
    enum class MoveType { Loop, PingPong, Once };

    MoveType moveType = MoveType::Loop;
    float speed = 0;
    float startX = 0, endX = 0;
    /// How far the line falls for each unit to the right; with `flipY`, how far it rises.
    float XYRate = 0.6f;
    bool flipY = false;
    /// The shortest and the longest rest at an end, in seconds.
    Vec2 delayMinMaxOnEndPoint{0};
    bool changeSpriteOnEndPoint = false;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<SpritePtr> sprites;

    COMPONENT(IsoMovement, Component,
              FIELDS(moveType, speed, startX, endX, XYRate, flipY, delayMinMaxOnEndPoint, changeSpriteOnEndPoint,
                     sprites),
              OPTIONAL(spriteRenderer))

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Vec2 PointAt(float x) const;
    void OnEndPoint();

    Vec2 m_StartPosition{0}, m_EndPosition{0};
    size_t m_SpriteIndex = 0;
    float m_Timer = 0;
};
