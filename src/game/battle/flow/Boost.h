#pragma once

/// The help that a defeated city may take into its revenge. Each level adds to the last: faster troops, then no fires,
/// then more damage. It lasts until the next monster starts to die.
class Boost {
public:
    static constexpr int MaxLevel = 3;
    /// Whether the level's effects are in force.
    static inline bool started = false;

    /// Of the current city.
    static int level();
    static void SetLevel(int level);

    /// Takes one more level.
    static void Start();
    static void Apply();
    static void Finish();
    static void Clear();
};
