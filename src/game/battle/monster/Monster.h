#pragma once

#include <string>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/battle/monster/Damageable.h"
#include "game/core/NumberSet.h"

class EnemyColorChanger;
class MonsterAnimationController;
class MonsterAttack;

/// Whatever the player fights at the moment: a boss, the title monster, or a wave of bodies that share one HP pool.
///
/// The rest of the game hears of it through the hub, in this order: `onMonsterSetHP`, `onMonsterAppearStart` (once for
/// each body), `onMonsterAppearComplete`, `onMonsterChangeHP` (each hit), `onMonsterZeroHP`, `onMonsterDieStart` (each
/// body) and `onMonsterDieComplete`. A giant's win is saved as it starts to die, a wave's when its last body is gone.
class Monster : public PrefabSingleton<Monster> {
public:
    /// The values of `monsterType`. Each is also the stat key of the damage against that kind.
    struct Kind {
        static constexpr const char* Tutorial = "Tutorial";
        static constexpr const char* Wave = "Wave";
        static constexpr const char* Boss = "Boss";
        static constexpr const char* Torvanax = "Torvanax";
    };

    static constexpr float k_HitColorTime = 0.1f;

    /// In the world, and the monster's own copy: units still take aim after the body is gone.
    std::vector<Rect> hitAreaList;
    std::vector<Ref<SceneObject>> weakPointTransforms;
    Ref<Damageable> damageable;
    NumberSet maxHealth;
    Ref<MonsterAnimationController> animController;
    /// The last boss, title monster or dungeon monster; a wave does not change it.
    std::string monsterID;
    std::string monsterType;
    /// Where the camera looks while a giant rises.
    Vec2 spawnFocusPosition{0};
    float spawnFocusZoomRate = 100;
    float hitBrightness = 0.15f;
    std::vector<Ref<EnemyColorChanger>> colorChangers;

    bool isTorvanax() const { return monsterType == Kind::Torvanax; }
    bool isBoss() const { return monsterType == Kind::Boss; }
    bool isTutorial() const { return monsterType == Kind::Tutorial; }
    /// A boss or the title monster.
    bool isGiant() const { return isBoss() || isTorvanax(); }
    bool isAlive() const { return damageable->isAlive(); }
    bool IsHittable() const { return damageable->isHittable(); }

    // Health.

    void SetHealth();
    void SetHealth_Dungeon();
    static NumberSet GetMonsterHp_Dungeon();

    // The fight.

    /// The one way in for every hit; `forceChangeState` makes the bodies flinch.
    void TakeDamage(NumberSet amount, bool forceChangeState);
    void Attack();
    void Attack2();
    void StopAttack();
    void FreezeAnimation();
    void ResumeAnimation();
    void SetHitColorForSeconds(float time);
    void SetNormalColor();

    void SetHitArea(std::vector<Rect> areas) { hitAreaList = std::move(areas); }
    void SetWeakPointTransforms(std::vector<Ref<SceneObject>> anchors) { weakPointTransforms = std::move(anchors); }
    /// A new random spot on the enemy at each call.
    Vec2 GetHitPosition() const;
    Ref<SceneObject> GetWeakPointTransform() const;

    // The life cycle, driven by the bodies' animators.

    void OnAppearStart();
    void OnAppearComplete();
    void OnDieStart();
    void OnDieComplete();
    /// The bodies are being taken away, perhaps in the middle of something.
    void OnUnload();

    COMPONENT(Monster, Component,
              FIELDS(damageable, animController, monsterID, monsterType, spawnFocusPosition, spawnFocusZoomRate,
                     hitBrightness))

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void SetFullHealth(NumberSet hp);
    void OnChangePause(bool paused);
    void OnZeroHp();
    void EndEntrance();
    void OnAfterFinishFeverBonus();
    void StageProgress();
    static void StageProgress_Dungeon();

    Ref<MonsterAttack> m_Attack;
    /// When each pending hit flash ends.
    std::vector<double> m_FlashEnds;
    /// A giant's entrance holds the player's side still.
    bool m_IsMakingEntrance = false;
};
