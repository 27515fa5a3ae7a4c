/*
 * Tests transition conditions and looks up states and parameters by name, with a linear search
 * that yields the first match.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

bool Transition::Condition::Holds(float value) const {
    switch (test) {
        // Exact equality suits triggers and bools, which hold 0 or 1; a computed float may miss
        // its operand narrowly.
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

int Animation::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int Animation::FindParameter(std::string_view parameterName) const {
    const auto found = std::ranges::find(parameters, parameterName);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}
