#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/particles/ParticleTargets.h"
#include "engine/particles/Spread.h"
#include "engine/render/Drawable.h"
#include "engine/render/Look.h"
#include "engine/render/Sprite.h"

/// Emits, moves and draws particles of one look; richer effects nest several. It sorts like a sprite, works inside a
/// canvas, and runs with or without a window. Lengths are in its object's units: world units, or canvas units in the
/// UI.
///
/// Nothing is emitted before the end of the frame, so code may show it first and then place it or rewrite its fields.
/// A particle with an attractor never dies on the way, so `onFirstHit` is certain to come while the emitter is shown.
class Particles : public Drawable {
public:
    struct Burst {
        int count = 0;
        float time = 0;
        RECORD(Burst, FIELDS(count, time))
    };

    // Emission.
    std::vector<Burst> bursts;
    float rate = 0;      ///< Particles a second.
    float duration = 0;  ///< Seconds of emission, or of one round of a loop; at least until the last burst.
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had long been running.
    bool playOnEnable = true;
    bool hideWhenDone = false;  ///< Hides the object once this emitter and those below it have run out.
    bool unscaled = false;
    bool trail = false;  ///< Particles stay behind when the object moves.

    // Birth.
    float radius = 0;
    Vec2 area{0};              ///< The size of a box to be born in, on top of the radius.
    float flatten = 1;         ///< Scales the circle and the velocities in y; 0.5 lies on the isometric ground.
    Spread direction{0, 360};  ///< Degrees, 90 being up.
    Spread speed;
    Spread life = 1;
    Spread size = 1;  ///< The picture's width.
    Spread angle, spin;

    // Flight.
    Vec2 force{0};   ///< An acceleration: gravity, wind.
    float drag = 0;  ///< How quickly speed is lost, per second.
    Ref<ParticleAttractor> attractor;
    Ref<ParticlePlane> plane;
    /// Once after each `Play`: a particle touched the plane or reached the attractor.
    Event<> onFirstHit;

    // Look. The curves run over a particle's life, from 0 to 1.
    SpritePtr sprite;
    Blend blend = Blend::Normal;
    Color color;
    std::vector<Color> colors;      ///< One is picked for each particle, and multiplies `color`.
    std::optional<Color> endColor;  ///< What the picked colour turns into.
    Curve sizeOverLife, opacityOverLife;
    std::optional<float> stretch;  ///< Points the picture's x axis along the flight, longer by this many seconds of it.

    // These three include the emitters below.

    /// Starts the emission from its beginning; living particles stay.
    void Play();
    /// Ends the emission; living particles finish.
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_IsEmitting; }
    int Count() const { return static_cast<int>(m_Particles.size()); }

    /// Moves on by that many seconds. The frame does this for every running emitter.
    void Advance(float seconds);
    void Draw(DrawList& list) override;
    /// Asks for the memory of the first particles, which moving and drawing read (see Prefetch.h).
    void PrefetchParticles() const;

    COMPONENT(Particles, Drawable,
              FIELDS(bursts, rate, duration, loop, prewarm, playOnEnable, hideWhenDone, unscaled, trail, radius, area,
                     flatten, direction, speed, life, size, angle, spin, force, drag, onFirstHit, sprite, blend, color,
                     colors, endColor, sizeOverLife, opacityOverLife, stretch),
              OPTIONAL(attractor, plane), ACTIONS(Play, Stop, Clear))

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        float luck;  ///< From 0 to 1: picks its colour and its place in the stream to an attractor.
    };

    template <class Visitor>
    static void ForEachBelow(const SceneObject& object, const Visitor& visit);

    void Restart();
    /// From the coordinates that the particles are kept in to the world.
    Affine ToWorld() const { return trail ? Affine() : Object().WorldTransform(); }
    void Emit(float seconds);
    void Spawn(int count);
    /// Whether any particle hit the plane or the attractor.
    bool Move(float seconds);
    bool IsAllDone() const;

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;  ///< The fraction of a particle that `rate` has yet to emit.
    bool m_IsEmitting = false;
    bool m_IsWarm = false;
    bool m_HasPlayed = false;
    bool m_HasHit = false;
};
