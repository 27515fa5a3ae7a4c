#include "game/stage_events/credit/ObstacleSpawner.h"

#include "engine/os/Random.h"
#include "game/stage_events/credit/CreditManager.h"
#include "game/stage_events/credit/Obstacle.h"

DEFINE_COMPONENT(ObstacleSpawner)

void ObstacleSpawner::Init(std::vector<Asset<Template>> obstacles, float newPeriod) {
    obstaclePrefabs = std::move(obstacles);
    period = newPeriod;
    countSameObstacleInARow = 0;
}

void ObstacleSpawner::DestroyAllObstacles() {
    for (const Ref<Obstacle>& obstacle : Object().GetAllInChildren<Obstacle>(Search::All)) {
        obstacle->Object().Destroy();
    }
}

void ObstacleSpawner::OnFrame() {
    if (CreditManager::Instance().isGameOver) return;
    m_Elapsed += Time::Delta();
    if (m_Elapsed <= period) return;
    m_Elapsed = 0;
    if (SelectObstacle()) Instantiate(m_LastObstacle, &Object());
}

const Template* ObstacleSpawner::SelectObstacle() {
    // A level without obstacles sends none, rather than picking from an empty list.
    if (obstaclePrefabs.empty()) return nullptr;
    Asset<Template> pick;
    if (countSameObstacleInARow < maxCountSameObstacleInARow) {
        pick = Random::Game().Pick(obstaclePrefabs);
    } else {
        std::vector<Asset<Template>> others;
        for (const Asset<Template>& obstacle : obstaclePrefabs) {
            if (obstacle.get() != m_LastObstacle.get()) others.push_back(obstacle);
        }
        // With no other kind the pick is none: one period goes by empty, and the row starts over.
        if (!others.empty()) pick = Random::Game().Pick(others);
    }
    countSameObstacleInARow = pick.get() == m_LastObstacle.get() ? countSameObstacleInARow + 1 : 1;
    m_LastObstacle = pick;
    return m_LastObstacle.get();
}
