#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

/// Makes the runner of each run, from one of its templates picked at random.
class PlayerSpawner : public Component {
public:
    std::vector<Asset<Template>> playerPrefab;

    /// Replaces whatever runner is under the spawner, and hands the new one to the manager.
    void Respawn();

    COMPONENT(PlayerSpawner, Component, FIELDS(playerPrefab), ACTIONS(Respawn))

protected:
    void OnStarted() override;
};
