#pragma once

#include <vector>

#include "engine/scene/PrefabSingleton.h"

class GroundSpriteChanger;

enum class GroundState { Normal, Warning, Torvanax };

/// Sets the mood of the scenery: the sky of a boss, the omen of the title monster, and the fires of its coming and of
/// a defeat. Those two share the fires, so the later call decides.
class GroundManager : public PrefabSingleton<GroundManager> {
public:
    Ref<SceneObject> fireEffectGroupObject;
    Ref<SceneObject> bossBackground;

    void ChangeGround(GroundState state);
    void ChangeSprites(GroundState state);
    void ChangeFireEffect(bool value) const { fireEffectGroupObject->SetActive(value); }
    void SetBossBackground() const { bossBackground->SetActive(true); }
    void SetNormalBackground() const { bossBackground->SetActive(false); }

    COMPONENT(GroundManager, Component, FIELDS(fireEffectGroupObject, bossBackground))

protected:
    void OnCreated() override;

private:
    std::vector<Ref<GroundSpriteChanger>> m_GroundSpriteChangerArray;
};
