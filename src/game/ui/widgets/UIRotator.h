/*
 * Spins its object in a routine, started by Rotate or at the start and ended through its handle.
 */
#pragma once

#include "engine/scene/Component.h"

/// Spins its object clockwise.
class UIRotator : public Component {
public:
    /// Degrees a second.
    float speed = 100;
    bool rotateOnStart = false;

    // Starts afresh: a rotation that is already running is stopped first.
    void Rotate();
    void Stop() { m_Rotation.Stop(); }

    COMPONENT(UIRotator, Component, FIELDS(speed, rotateOnStart), ACTIONS(Rotate, Stop))

protected:
    void OnStarted() override;

private:
    Routine RotateCoro();

    RoutineHandle m_Rotation;
};
