#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"

/// One number of one part that an animation drives.
struct Channel {
    enum class Property : std::uint8_t {
        X,  // These three are added to the rest pose.
        Y,
        Rotation,
        ScaleX,  // These multiply it.
        ScaleY,
        Red,
        Green,
        Blue,
        Opacity,
        Active,  // These replace it.
        Sprite,
        Field,
    };

    /// The value of a replacing channel that no track speaks for.
    static constexpr float k_Unkeyed = std::numeric_limits<float>::lowest();

    std::string part;  ///< A descendant's name or path; empty for the animated object itself.
    Property property = Property::X;
    std::string field;      ///< For Property::Field.
    bool optional = false;  ///< The part may be missing.

    static bool Adds(Property property) { return property <= Property::Rotation; }
    static bool Replaces(Property property) { return property >= Property::Active; }

    /// The value that leaves the rest pose as it is.
    static float Neutral(Property property) { return Adds(property) ? 0 : Replaces(property) ? k_Unkeyed : 1; }

    bool operator==(const Channel& other) const {
        return part == other.part && property == other.property && field == other.field;
    }
};

/// What one channel does during a clip: keys, or a sine wave whose strength the keys shape.
struct Track {
    int channel = 0;
    Channel::Property property = Channel::Property::X;
    Curve curve;
    bool isWave = false;
    float amplitude = 0;
    float period = 0;  ///< Seconds; 0 is once a clip.
    float phase = 0;   ///< Turns.
    float delay = 0;   ///< Seconds.
};

/// A moment at which a clip calls an action.
struct ClipEvent {
    static constexpr float k_AtEnd = std::numeric_limits<float>::max();

    float time = 0;
    std::string action;
    std::string part;  ///< Whose components receive it; empty for the animated object.
};

/// Tracks and events over a stretch of time.
struct Clip {
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.
    float length = 0;
    bool hasFixedLength = false;  ///< Otherwise the last key or event ends the clip.
    bool loop = false;

    /// Lays the clip's pose at `time` over `values`, which holds one number a channel.
    void Sample(float time, std::span<float> values) const;

    float TimeOf(const ClipEvent& event) const { return event.time < length ? event.time : length; }
};
