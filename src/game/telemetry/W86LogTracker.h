#pragma once

#include "engine/scene/Component.h"

/// Writes a fixed set of pairs to the developer log at a moment chosen in the scene.
class W86LogTracker : public Component {
public:
    enum class Trigger { External, Activated, Deactivated, Started };

    struct Parameter {
        std::string key;
        std::string value;
        RECORD(Parameter, FIELDS(key, value))
    };

    Trigger trigger = Trigger::External;
    std::vector<Parameter> parameters;

    /// Logs nothing when a key is repeated.
    void TriggerEvent();

    COMPONENT(W86LogTracker, Component, FIELDS(trigger, parameters), ACTIONS(TriggerEvent))

protected:
    void OnStarted() override { TriggerOn(Trigger::Started); }
    void OnEnabled() override { TriggerOn(Trigger::Activated); }
    void OnDisabled() override { TriggerOn(Trigger::Deactivated); }

private:
    void TriggerOn(Trigger moment);
};
