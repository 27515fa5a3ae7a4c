#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

/// Sends the level's obstacles at the runner, one a period, never more than a few of the same kind in a row.
class ObstacleSpawner : public Component {
public:
    std::vector<Asset<Template>> obstaclePrefabs;
    /// Seconds of game time.
    float period = 2;
    int maxCountSameObstacleInARow = 2;
    int countSameObstacleInARow = 0;

    /// Takes a level's obstacles; the time since the last one goes on counting.
    void Init(std::vector<Asset<Template>> obstacles, float newPeriod);
    void DestroyAllObstacles();
    /// Null when nothing may come.
    const Template* SelectObstacle();

    COMPONENT(ObstacleSpawner, Component,
              FIELDS(obstaclePrefabs, period, maxCountSameObstacleInARow, countSameObstacleInARow),
              ACTIONS(DestroyAllObstacles))

protected:
    void OnFrame() override;

private:
    Asset<Template> m_LastObstacle;
    float m_Elapsed = 0;
};
