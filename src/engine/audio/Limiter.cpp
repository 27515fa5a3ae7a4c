#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
/// The share of the way back to full volume that one block covers; most of it takes a quarter of a second.
constexpr float k_Recovery = 0.025f;

float HighestSafeGain(const SoundBlock& block) {
    float peak = Limiter::k_Ceiling;
    for (const SoundFrame& frame : block) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return Limiter::k_Ceiling / peak;
}
}  // namespace

SoundBlock Limiter::Process(const SoundBlock& next) {
    SoundBlock block = std::exchange(m_Waiting, next);
    // The gain is already safe for this block, and so is the target, so all of the ramp between them is too.
    const float target = std::min({std::lerp(m_Gain, 1.0f, k_Recovery), HighestSafeGain(block), HighestSafeGain(next)});
    const float step = (target - m_Gain) / static_cast<float>(block.size());
    for (SoundFrame& frame : block) {
        m_Gain += step;
        frame = {frame.left * m_Gain, frame.right * m_Gain};
    }
    m_Gain = target;
    return block;
}
