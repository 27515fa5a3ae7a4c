#pragma once

#include <memory>
#include <string_view>

class Animator;

/// Code that runs when an animator enters or leaves a state. A state names its behaviours in `with="..."`, and each
/// animator has instances of its own. Hiding the object resets the animator without leaving the state.
///
///     class HideOnStateExit : public StateBehaviour {
///     public:
///         void OnStateExit(Animator& animator) override;
///     };
///     STATE_BEHAVIOUR(HideOnStateExit)   // in the source file
class StateBehaviour {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)();

    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}

    static bool Register(std::string_view name, Factory factory);

    /// A new behaviour of the class called `name`, or none if there is no such class.
    static std::unique_ptr<StateBehaviour> Create(std::string_view name);
};

/// Makes a behaviour class known to animations under its own name.
#define STATE_BEHAVIOUR(Class)                                                        \
    [[maybe_unused]] static const bool k_##Class##IsKnown = StateBehaviour::Register( \
        #Class, []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<Class>(); });
