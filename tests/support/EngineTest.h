#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetPack.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

/// An empty world with fixed seeds. Any logged error fails the test, unless the test takes it with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of 1/60 s.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// Adds content to a pack that is mounted for this test; `details` are those of a pack's index, such as a sprite's
    /// atlas and place.
    void AddAsset(const std::string& kind, const std::string& name, const std::string& text,
                  const std::string& details = {});
    /// Instantiates the markup as a template called "Inline".
    Ref<SceneObject> Build(const std::string& markup);

    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

private:
    std::shared_ptr<AssetPack> m_Pack = AssetPack::InMemory();
    std::vector<std::string> m_Errors;
    Log::Sink m_FormerSink;
};
