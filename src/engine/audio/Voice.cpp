/*
 * Adds one clip to the mix block by block, moving the gain in even steps from the one last heard
 * to the one now wanted. Pausing, stopping and changes of volume therefore each fade over one
 * block, and a stopped voice that is still audible sounds for one block more.
 */
#include "engine/audio/Voice.h"

Voice::Voice(Asset<SoundClip> clip, float initialGain, bool loops)
    : gain(initialGain), loop(loops), m_Decoder(SoundDecoder::Open(std::move(clip))), m_HeardGain(initialGain) {}

bool Voice::MixInto(SoundBlock& mix) {
    // Each flag is read once, so that a change made meanwhile cannot split the block's decisions.
    const bool isStopping = stopped, isPausing = paused;
    // Once silent, a paused voice decodes nothing and so keeps its place.
    if (isPausing && m_HeardGain == 0) return !isStopping;

    SoundBlock block;
    const size_t count = Fill(block);
    const float target = isStopping || isPausing ? 0 : gain.load();
    const float step = (target - m_HeardGain) / static_cast<float>(block.size());
    for (size_t index = 0; index < count; ++index) {
        m_HeardGain += step;
        mix[index].left += block[index].left * m_HeardGain;
        mix[index].right += block[index].right * m_HeardGain;
    }
    m_HeardGain = target;
    return !isStopping && count == block.size();
}

size_t Voice::Fill(SoundBlock& block) {
    size_t filled = 0;
    while (filled < block.size()) {
        const std::span<SoundFrame> rest = std::span(block).subspan(filled);
        size_t count = m_Decoder->Read(rest);
        // Rewinding just once per pass lets a clip without any frames end instead of looping here
        // for ever.
        if (count == 0 && loop) {
            m_Decoder->Rewind();
            count = m_Decoder->Read(rest);
        }
        if (count == 0) break;
        filled += count;
    }
    return filled;
}
