#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/assets/AssetPack.h"

/// A way out of a state.
struct Transition {
    /// Compares a parameter with a number. A set trigger and a true bool count as 1.
    struct Condition {
        enum class Test : std::uint8_t { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(float value) const;
    };

    static constexpr int k_Stop = -1;  ///< As a target: leave the state and hold the pose.
    static constexpr int k_Hide = -2;  ///< As a target: leave the state and hide the object.

    std::string targetName;
    int target = k_Stop;
    std::vector<Condition> conditions;  ///< All must hold.
    bool atEnd = false;                 ///< Taken only when the clip reaches its end.
    float fade = -1;                    ///< Seconds; negative for the target state's own.
};

/// A clip, what runs on entering and leaving it, and the ways out.
struct AnimationState {
    std::string name;
    Clip clip;
    std::vector<std::string> behaviours;
    std::vector<Transition> transitions;
    float fade = -1;           ///< Seconds of cross-fade into this state; negative for the animation's own.
    bool isFinal = false;      ///< Any-state transitions do not leave it.
    bool randomStart = false;  ///< A loop that starts anywhere, so that a crowd does not move in step.
};

/// A state machine with its clips, shared by every Animator that plays it. docs/animation.md gives the XML form.
struct Animation {
    static constexpr std::string_view k_Kind = "animation";

    std::string name;
    std::vector<AnimationState> states;  ///< The first is entered unless an entry transition says otherwise.
    std::vector<Transition> entryTransitions;
    std::vector<Transition> anyStateTransitions;
    Clip always;  ///< Loops on top of whichever state plays.
    float fade = 0;

    std::vector<std::string> parameters;
    std::vector<Channel> channels;
    std::vector<std::string> sprites;  ///< Sprite channels hold indices into this.

    /// Throws std::invalid_argument on a mistake, naming the file and the line.
    static Asset<Animation> Load(const AssetEntry& entry);

    /// An index into `states` or `parameters`, or -1.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
};
