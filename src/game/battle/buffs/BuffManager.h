#pragma once

#include <memory>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/core/Buff.h"

/// Owns the running buffs. A buff that expires in one frame is finished in the next, exactly once; those that are left
/// when the scene ends are only destroyed. A new auto-click replaces the running one, as they share a clock.
class BuffManager : public PrefabSingleton<BuffManager> {
public:
    /// Neither may be called from a buff's own update.
    void AddBuff(std::unique_ptr<Buff> buff);
    void RemoveBuff(const Buff& buff);

    COMPONENT(BuffManager, Component)

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void OnChangeDefeat(bool isDefeat);
    void RemoveAutoClick();

    std::vector<std::unique_ptr<Buff>> m_BuffList;
};
