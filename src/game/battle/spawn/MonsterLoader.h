#pragma once

#include "game/battle/spawn/EnemyLoader.h"

/// Loads a boss or a dungeon's monster.
class MonsterLoader : public EnemyLoader {
public:
    std::string loadedAssetBundleName;

    /// The city's next boss and next title monster; the empty text when it has none, or nothing is loaded yet.
    static std::string SelectBossID(std::string_view cityID);
    static std::string SelectTorvanaxID(std::string_view cityID);
    static std::string GetDungeonMonsterID();

    /// Names the monster at once; its model follows.
    void Load();
    void Load_Dungeon();
    void Unload();

    COMPONENT(MonsterLoader, EnemyLoader)

protected:
    void UnloadBundles() override;
    virtual std::string GetMonsterID() const;
    /// A saved id counts only while the tables know it.
    static bool IsKnown(std::string_view monsterID);

private:
    void StartLoading(const std::string& monsterID, std::string bundleName);
    Routine LoadAssetCoro(std::string assetName);
};

/// Loads the title monster.
class TorvanaxLoader : public MonsterLoader {
public:
    COMPONENT(TorvanaxLoader, MonsterLoader)

protected:
    std::string GetMonsterID() const override;
};
