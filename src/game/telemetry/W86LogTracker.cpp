/*
 * Turns the parameters set in the scene into one developer log line, at the chosen moment or when
 * TriggerEvent is called directly.
 */
#include "game/telemetry/W86LogTracker.h"

#include <algorithm>

#include "game/telemetry/W86Logger.h"

DEFINE_COMPONENT(W86LogTracker)

void W86LogTracker::TriggerEvent() {
    std::vector<W86Logger::Pair> pairs;
    for (const Parameter& parameter : parameters) {
        if (std::ranges::count(parameters, parameter.key, &Parameter::key) > 1) return;
        // The pairs only borrow the parameters' strings, which outlive the Log call below.
        pairs.emplace_back(parameter.key, parameter.value);
    }
    W86Logger::Log(pairs);
}

void W86LogTracker::TriggerOn(Trigger moment) {
    if (moment == trigger) TriggerEvent();
}
