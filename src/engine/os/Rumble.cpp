/*
 * Passes pulses to a replaceable motor function and drops them while there is none.
 */
#include "engine/os/Rumble.h"

#include <SDL.h>

namespace {
Rumble::Motor g_Motor;

void ShakeDevices(const Rumble::Pulse& pulse) {
    // Maps 0 to 1 onto SDL's 16-bit range, so 0.5 becomes 32767; a share outside 0 to 1 would not
    // fit.
    const auto strength = [](float share) { return static_cast<Uint16>(share * SDL_MAX_UINT16); };
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A device stays open until SDL quits: closing it would cut the pulse short.
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // The lookup by instance id finds only devices that are already open, so each is opened
        // once, at its first pulse.
        if (!device) device = SDL_JoystickOpen(index);
        if (!device) continue;
        SDL_JoystickRumble(device, strength(pulse.heavy), strength(pulse.light),
                           static_cast<Uint32>(pulse.milliseconds));
    }
}
}  // namespace

void Rumble::OpenDevices() {
    // If the subsystem does not start, no motor is set and IsAvailable stays false. It turns true
    // even with no pad plugged in.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) SetMotor(&ShakeDevices);
}

void Rumble::SetMotor(Motor motor) {
    g_Motor = std::move(motor);
}

bool Rumble::IsAvailable() {
    return static_cast<bool>(g_Motor);
}

void Rumble::Play(const Pulse& pulse) {
    if (g_Motor) g_Motor(pulse);
}
