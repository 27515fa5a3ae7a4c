/*
 * Surrounds each test with a clean world, a seeded random generator and a log sink that gathers
 * errors. The sink goes in before the first reset and comes out after the last one, so errors
 * logged during setup and teardown count too. The list is checked at the very end.
 */
#include "tests/support/EngineTest.h"

#include "engine/markup/Template.h"
#include "engine/os/Random.h"
#include "engine/scene/World.h"

EngineTest::EngineTest() {
    m_FormerSink = Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) m_Errors.emplace_back(message);
    });
    World::Reset();
    Random::SeedAll(1);
}

EngineTest::~EngineTest() {
    World::Reset();
    Assets::Unmount(m_Pack);
    Log::SetSink(m_FormerSink);
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) World::RunFrame(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 1.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::AddAsset(const std::string& kind, const std::string& name, const std::string& text,
                          const std::string& details) {
    Assets::Unmount(m_Pack);
    m_Pack->Add(kind, name, text, details);
    Assets::Mount(m_Pack);
}

Ref<SceneObject> EngineTest::Build(const std::string& markup) {
    AddAsset("template", "Inline", markup);
    return Instantiate(Assets::Get<Template>("Inline"));
}
