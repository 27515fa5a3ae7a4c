/*
 * Times the animation of a crowd by running whole world frames. The walk is parsed from text held
 * in memory and given to every figure's Animator before the timed loop starts, so building the
 * scene is not part of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* k_Walk = R"(<Animations><Animation name="Walk" length=".6" loop="true" randomStart="true">
  <Move part="Body" keys=".15:0,.1:out .3:0,0:in .45:0,.1:out .6:0,0:in"/>
  <Scale part="Body" wave=".03,-.03"/>
  <Rotate pair="Arm Leg" wave="25" lag=".3"/>
</Animation></Animations>)";

/// A frame of 200 walking figures with five moving parts each.
void AnimateCrowd(benchmark::State& state) {
    const auto pack = AssetPack::InMemory();
    pack->Add("animation", "Walk", k_Walk);
    for (int index = 0; index < 200; ++index) {
        const auto figure = SceneObject::Create("Figure");
        const auto body = SceneObject::Create("Body", figure);
        for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) SceneObject::Create(limb, body);
        figure->Add<Animator>()->SetAnimation(pack->Find<Animation>("Walk"));
    }
    // Each iteration advances the world by one step of 1/60 s, so the time per iteration is the
    // cost of one frame.
    for ([[maybe_unused]] const auto round : state) World::RunFrame(1.0 / 60);
    World::Reset();
}
BENCHMARK(AnimateCrowd)->Name("animate_crowd_ms")->Unit(benchmark::kMillisecond);

}  // namespace
