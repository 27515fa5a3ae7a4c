#pragma once

#include "engine/scene/PrefabSingleton.h"

/// The root of a scene for trying things out: it sets the camera up once the game has started, as the battle does.
class TestSceneManager : public PrefabSingleton<TestSceneManager> {
public:
    COMPONENT(TestSceneManager, Component)

protected:
    void OnStarted() override;
};
