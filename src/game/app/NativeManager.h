#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/PrefabSingleton.h"

/// Checks that the disk has room for the save.
class NativeManager : public PrefabSingleton<NativeManager> {
public:
    void Init() { m_IsInitialized = true; }
    bool isInitialized() const { return m_IsInitialized; }

    /// When there is too little, shows a popup whose only button leads to `then`.
    static bool CheckEnoughSaveSpace(Callback then);
    /// The notice of a disk that is almost full, with one button.
    static void ShowNotEnoughSpace(Callback then);

    COMPONENT(NativeManager, Component)

protected:
    void OnCreated() override { Object().KeepAcrossScenes(); }

private:
    bool m_IsInitialized = false;
};
