/*
 * Maps names to factories that make behaviours; the keys are views, so registered names must stay
 * alive.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

namespace {

std::map<std::string_view, StateBehaviour::Factory>& Factories() {
    // Built on first use, because registration runs during static initialisation, which has no
    // fixed order between source files.
    static std::map<std::string_view, StateBehaviour::Factory> factories;
    return factories;
}

}  // namespace

bool StateBehaviour::Register(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<StateBehaviour> StateBehaviour::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}
