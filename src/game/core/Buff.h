#pragma once

/// A timed effect of the battle. Its owner starts it, updates it every frame until it has expired, then finishes it.
class Buff {
public:
    bool expired = false;

    virtual ~Buff() = default;

    virtual void OnStartBuff() = 0;
    virtual void OnFinishBuff() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDefeat() {}
};
