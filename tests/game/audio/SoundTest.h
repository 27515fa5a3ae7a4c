/*
 * Mounts the built-in and bgm packs for the life of a test, so that shipped clips can be fetched
 * by name, and then unmounts the same packs.
 */
#pragma once

#include "engine/assets/ShippedContent.h"
#include "game/audio/SoundManager.h"
#include "tests/support/EngineTest.h"

/// A world with the shipped sounds and music.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        for (const auto& pack : m_Packs) Assets::Mount(pack);
    }

    ~SoundTest() override {
        for (const auto& pack : m_Packs) Assets::Unmount(pack);
    }

    static Asset<SoundClip> Shipped(std::string_view name) { return Assets::Get<SoundClip>(name); }

private:
    // Filled before the constructor's body mounts them.
    std::vector<std::shared_ptr<AssetPack>> m_Packs{ShippedContent::OpenBuiltIn(), ShippedContent::OpenBundle("bgm")};
};
