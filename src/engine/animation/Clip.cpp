/*
 * Lays tracks over a pose by adding to, multiplying or replacing each channel's number, so several
 * tracks can share a channel and `values` must hold a starting number for each.
 */
#include "engine/animation/Clip.h"

#include <cmath>
#include <numbers>

namespace {

float ValueOf(const Track& track, const Clip& clip, float time) {
    time -= track.delay;
    // In a looping clip of 2 seconds, a track delayed by 0.5 reads its curve at 1.75 when the time
    // is 0.25.
    if (!track.isWave) return track.curve.Evaluate(time < 0 && clip.loop ? time + clip.length : time);
    const float period = track.period > 0 ? track.period : clip.length;
    const float swing = std::sin((time / period + track.phase) * 2 * std::numbers::pi_v<float>);
    return Channel::Neutral(track.property) + swing * track.amplitude * track.curve.Evaluate(time, 1);
}

}  // namespace

void Clip::Sample(float time, std::span<float> values) const {
    for (const Track& track : tracks) {
        const float value = ValueOf(track, *this, time);
        float& result = values[track.channel];
        if (Channel::Adds(track.property)) {
            result += value;
        } else if (!Channel::Replaces(track.property)) {
            result *= value;
        } else if (value != Channel::k_Unkeyed) {
            result = value;
        }
    }
}
