#pragma once

#include <cstdint>

/// The frame clock. Game time follows the time scale; unscaled time does not; both ignore the excess of a long frame.
class Time {
public:
    static constexpr float k_FixedDelta = 0.02f;
    static constexpr float k_MaxDelta = 0.1f;

    /// Game seconds since the last frame.
    static float Delta() { return s_Delta; }
    static float UnscaledDelta() { return s_UnscaledDelta; }

    static double Now() { return s_Now; }
    static double UnscaledNow() { return s_UnscaledNow; }
    /// Seconds since the start with nothing left out, long frames and time in the background included.
    static double RealNow() { return s_RealNow; }
    static std::int64_t Frame() { return s_Frame; }

    static float Scale() { return s_Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { s_Scale = scale; }

    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }

private:
    friend class World;

    static inline float s_Delta = 0, s_UnscaledDelta = 0, s_Scale = 1;
    static inline double s_Now = 0, s_UnscaledNow = 0, s_RealNow = 0;
    static inline std::int64_t s_Frame = 0;
    static inline int s_TargetFrameRate = 60;
};
