/*
 * Turns a sphere to chosen angles and checks what the readouts bound to it show: a text, slider
 * bars and image fills. Those tests build their markup with Show, set the sphere's lean and spin,
 * and run frames before comparing, since the readouts take up a new angle as frames run. The dots
 * and rings need no sphere: they move with the clock, so their tests run time forward instead. The
 * angle and ping-pong helpers of GlobeReading are also checked directly with plain numbers.
 */
#include "engine/render/Sphere.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/city/hq/readouts/CircleGraph3.h"
#include "game/city/hq/readouts/DotGraph.h"
#include "game/city/hq/readouts/EarthPositionMonitor.h"
#include "game/city/hq/readouts/GlobeReading.h"
#include "tests/support/UiTest.h"

namespace {
using GlobeReadoutTest = UiTest<>;

constexpr const char* k_Globe = "<Sphere id='globe'/>";

TEST_F(GlobeReadoutTest, ThePositionShowsTheTiltSignedAndTheTurnFromAQuarter) {
    Show(std::string(k_Globe) +
         "<Text id='reading' size='600,60'/>"
         "<Widget with='EarthPositionMonitor' xTransform='globe' yTransform='globe' text='reading'/>");
    auto& globe = Find<Sphere>("globe");
    // A lean of -10 and a turn of 450 are the same directions as 350 and 90.
    globe.lean = -10;
    // The turn shown is the wrapped spin less a quarter: 450 wraps to 90, and 90 - 90 gives 0. The
    // lean is shown signed, so it stays -10 and does not become 350.
    globe.spin = 450;
    RunFrames();
    EXPECT_EQ(Find<Text>("reading").GetText(), "-10.00000  0.00000");

    // Reading does not wrap the turn itself: 1234.5 - 90 comes out as 1,144.50000, thousands
    // separator included. The tilt is folded around 180, where 180 keeps its sign and 180.5
    // becomes -179.5.
    EXPECT_EQ(EarthPositionMonitor::Reading(30.5f, 0), "30.50000  -90.00000");
    EXPECT_EQ(EarthPositionMonitor::Reading(180, 359), "180.00000  269.00000");
    EXPECT_EQ(EarthPositionMonitor::Reading(180.5f, 1234.5f), "-179.50000  1,144.50000");
}

TEST_F(GlobeReadoutTest, TheBarIsFullLevelAndTheDialFullUpsideDown) {
    Show(std::string(k_Globe) +
         "<Widget id='tiltBar' with='Slider BarGraph' useX='true' earthX='globe' min='10' max='20' minValue='10' "
         "maxValue='20'>"
         "<Image id='bar'/></Widget>"
         "<Widget id='turnBar' with='Slider BarGraph' earthY='globe'><Image id='bar'/></Widget>"
         "<Widget with='CircleGraph' useX='true' earthX='globe' fillImage='tiltDial'/><Image id='tiltDial'/>"
         "<Widget with='CircleGraph' earthY='globe' fillImage='turnDial'/><Image id='turnDial'/>");
    // The expected bar and dial are for the tilt readouts; those for the turn are worked out in
    // the loop.
    struct Case {
        float angle, bar, dial;
    };
    // The tilt counts as the shorter way from level, so 270 reads like 90 and 720 like 0. For -45
    // that is 45 of 180 degrees: the dial fills to 0.25 and the bar, running from 20 down to 10,
    // stands at 20 - 2.5 = 17.5.
    for (const Case& c : {Case{0, 20, 0}, Case{90, 15, 0.5f}, Case{180, 10, 1}, Case{270, 15, 0.5f},
                          Case{-45, 17.5f, 0.25f}, Case{720, 20, 0}}) {
        auto& globe = Find<Sphere>("globe");
        globe.lean = c.angle;
        globe.spin = c.angle;
        RunFrames();
        EXPECT_NEAR(Find<Slider>("tiltBar").Value(), c.bar, 1e-4f) << c.angle;
        EXPECT_NEAR(Find<Image>("tiltDial").fill, c.dial, 1e-4f) << c.angle;
        // The turn is not folded: it is the share of a whole circle, so -45 wraps to 315 and gives
        // 0.875.
        const float turn = GlobeReading::Wrapped(c.angle) / 360;
        EXPECT_NEAR(Find<Slider>("turnBar").Value(), turn, 1e-4f) << c.angle;
        EXPECT_NEAR(Find<Image>("turnDial").fill, turn, 1e-4f) << c.angle;
    }
}

TEST_F(GlobeReadoutTest, WithNoiseAReadingFlickersSmoothlyWithinItsRange) {
    Show(std::string(k_Globe) +
         "<Widget id='noisy' with='Slider BarGraph' earthY='globe' useNoise='true' noiseScale='8'>"
         "<Image id='bar'/></Widget>");
    auto& globe = Find<Sphere>("globe");
    // The extremes start at the opposite ends so that the first value replaces them, and the
    // negative previous value marks that there is nothing to compare with yet.
    float lowest = 1, highest = 0, previous = -1;
    for (int degree = 0; degree < 360; ++degree) {
        globe.spin = static_cast<float>(degree);
        RunFrames();
        const float value = Find<Slider>("noisy").Value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // One degree may move the value by less than a tenth of the range, which tells smooth
        // noise from independent random values.
        if (previous >= 0) EXPECT_LT(std::abs(value - previous), 0.1f) << degree;
        previous = value;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    // Without this spread, a bar that stood still would pass the checks above.
    EXPECT_GT(highest - lowest, 0.3f);
}

TEST_F(GlobeReadoutTest, DotsLightFromTheLastBackwards) {
    Show(
        "<Row id='dots' with='DotGraph' onColor='#40e0ff' offColor='#102030' noiseScale='3'>"
        "<Repeat count='10'><Image size='10'/></Repeat></Row>");
    auto& graph = Find<DotGraph>("dots");
    // Writes one character per dot in child order, so the last dot is the rightmost character.
    const auto lit = [&] {
        std::string pattern;
        for (const SceneObject* dot : Find("dots").Object().Children()) {
            pattern += dot->Get<Image>()->color == graph.onColor ? '*' : '.';
        }
        return pattern;
    };
    graph.Light(5);
    EXPECT_EQ(lit(), ".....*****");
    graph.Light(0);
    EXPECT_EQ(lit(), "..........");
    graph.Light(10);
    EXPECT_EQ(lit(), "**********");

    // Left to the clock, it moves, and what it lights always matches its value.
    std::set<int> seen;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        // Stops at the first frame out of range, before the value is compared with the dots.
        ASSERT_GE(graph.value, 0);
        ASSERT_LE(graph.value, 10);
        EXPECT_EQ(std::ranges::count(lit(), '*'), graph.value);
        seen.insert(graph.value);
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(GlobeReadoutTest, RingsFillAndEmptyByTheClockAndTheThirdTurns) {
    Show(
        "<Widget id='rings' with='CircleGraph3' speed1='0.5' speed2='2' speed3='3' ring1='one' ring2='two' "
        "ring3='three'><Image id='one'/><Image id='two'/><Image id='three'/></Widget>");
    // Takes a time on the clock, not a duration, and runs just the difference, so successive calls
    // must ask for later times.
    const auto fillAt = [&](double seconds) {
        RunSeconds(seconds - Time::Now());
        return Find<Image>("one").fill;
    };
    // The first ring, at half a unit a second, is full two seconds in and empty again at four.
    EXPECT_NEAR(fillAt(1), 0.5f, 0.01f);
    EXPECT_NEAR(fillAt(2), 1, 0.01f);
    EXPECT_NEAR(fillAt(4), 0, 0.01f);
    // At four seconds the second ring has covered 2 * 4 = 8 units, an even number, so it is empty
    // too. It moves four times as fast as the first, hence the wider tolerance.
    EXPECT_NEAR(Find<Image>("two").fill, 0, 0.05f);
    const float turned = Find("three").Object().LocalRotation();
    RunFrames(10);
    // The third speed is in degrees a frame: 3 * 10 = 30. Wrapping the difference keeps the check
    // valid if the rotation passes a full turn in between.
    EXPECT_NEAR(GlobeReading::Wrapped(Find("three").Object().LocalRotation() - turned), 30, 1e-3f);

    // Ping-pong itself: up over one unit, down over the next.
    struct Case {
        float t, expected;
    };
    for (const Case& c :
         {Case{0, 0}, Case{0.25f, 0.25f}, Case{1, 1}, Case{1.5f, 0.5f}, Case{2, 0}, Case{3, 1}, Case{4.75f, 0.75f}}) {
        EXPECT_NEAR(GlobeReading::PingPong(c.t), c.expected, 1e-5f) << c.t;
    }
}

TEST_F(GlobeReadoutTest, AnglesWrapIntoOneTurn) {
    struct Case {
        float angle, expected;
    };
    // The tiny negative angle is the hard case: -1e-6 + 360 rounds to exactly 360 in a float,
    // which is outside the range and has to come out as 0.
    for (const Case& c : {Case{0, 0}, Case{360, 0}, Case{-10, 350}, Case{725, 5}, Case{-1e-6f, 0}, Case{-360, 0}}) {
        const float wrapped = GlobeReading::Wrapped(c.angle);
        EXPECT_NEAR(wrapped, c.expected, 1e-3f) << c.angle;
        EXPECT_LT(wrapped, 360) << c.angle;
    }
}

}  // namespace
