#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The base of the loaders, which fetch an enemy's bodies from their bundles and stand them up as their own children.
/// A loader reports the spawn as complete only once a body stands; until then it shows the network error and retries.
class EnemyLoader : public Component {
public:
    /// A variant such as "Brinemaw_Red" shares the bundle of its species.
    static std::string BundleOf(std::string_view monsterID);

    void CancelLoad() { StopAllRoutines(); }

    COMPONENT(EnemyLoader, Component)

protected:
    /// A city's enemies leave with it, and so do the bundles they came from.
    void OnDestroyed() override { UnloadBundles(); }
    virtual void UnloadBundles() {}
    void RemoveBodies();
    /// Lasts until the player has closed the notice, in whatever way.
    static Routine ShowLoadErrorCoro();
};
