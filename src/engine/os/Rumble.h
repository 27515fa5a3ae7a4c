#pragma once

#include <functional>

/// Shakes the motors of a game pad, when there is one.
class Rumble {
public:
    /// Both strengths run from 0 to 1.
    struct Pulse {
        float heavy = 0, light = 0;
        int milliseconds = 0;
    };
    using Motor = std::function<void(const Pulse&)>;

    /// Sends every later pulse to whichever devices are plugged in at the time. Until then, pulses go nowhere.
    static void OpenDevices();
    static void SetMotor(Motor motor);

    /// Whether pulses go anywhere at all: false on a machine that cannot shake anything.
    static bool IsAvailable();
    static void Play(const Pulse& pulse);
};
