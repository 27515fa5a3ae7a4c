#pragma once

#include <string>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/core/OrderedMap.h"

/// What a card does once it has been paid for: its active skill, or else its stat bonuses at once. A skill's bundle
/// stays loaded until the last skill played from it has ended.
class CardEffects : public PrefabSingleton<CardEffects> {
public:
    Asset<Template> buffEffectPrefab;
    Ref<SceneObject> buffEffectRoot;

    /// Does nothing for a card that the player lacks.
    void Play(std::string cardID);
    void StartBuff(std::string_view cardID);
    void UnloadActiveSkill(std::string_view skillID);

    COMPONENT(CardEffects, Component, FIELDS(buffEffectPrefab, buffEffectRoot), ACTIONS(Play))

private:
    Routine LoadActiveSkill(std::string skillID, std::string cardID);

    /// How many skills of each bundle are loading or playing.
    OrderedMap<std::string, int> m_LoadedBundles;
};
