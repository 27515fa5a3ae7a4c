#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Names each new enemy on the HP bar.
class EnemyNameLabel : public Component {
public:
    Ref<Text> nameText;
    /// For a wave of one species, whose name is the argument, and for a wave of several.
    std::string swarmTextID, mixedSwarmTextID;
    Event<> onNewEnemy;

    COMPONENT(EnemyNameLabel, Component, FIELDS(nameText, swarmTextID, mixedSwarmTextID, onNewEnemy))

protected:
    void OnStarted() override;

private:
    void ShowName();
    std::string WaveName() const;
};
