#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/SoundClip.h"

class Voice;

/// Sums all voices, keeps the sum from clipping, and sends it to the sound device or to a file.
///
/// Nothing that the game can observe depends on it: an AudioSource keeps its own time, so a run is the same with a
/// device, with a capture and with neither. It does its own summing because music must cross-fade while it streams,
/// and a capture must keep step with the frame clock.
class Mixer {
public:
    /// False when there is no sound device, which is no error. The device rests while the world is paused.
    static bool OpenDevice();
    /// Writes a WAV file instead, as long as the unscaled time that passes. Throws when the file cannot be made.
    static void StartCapture(const std::filesystem::path& file);
    /// Ends either, and every voice.
    static void Close();

    /// Null when there is nothing to hear it.
    static std::shared_ptr<Voice> Start(const Asset<SoundClip>& clip, float gain, bool loop);
};
