/*
 * Holds a pointer down on a fire for set times and records how the fire ends. Both endings append
 * to one string, so a fire that ended twice would show two results.
 */
#include "game/battle/buildings/FireEvent.h"
#include "game/core/EventManager.h"
#include "tests/support/RulesTest.h"

namespace {
class FireEventTest : public RulesTest {
protected:
    FireEventTest() {
        AddAsset("template", "HapticManager", R"(<Object with="HapticManager"/>)");
        fire = Build(R"(<Widget with="FireEvent Animator"><Text id="msgText"/><Image id="progressImage"/></Widget>)")
                   ->Get<FireEvent>();
        fire->onMax.Add([this] { outcome += "put out"; });
        fire->onCancel.Add([this] { outcome += "burnt out"; });
    }

    void Hold(double seconds) {
        fire->OnPointerDown({});
        RunSeconds(seconds);
        // The fire may have ended and been destroyed during the hold, which empties the reference.
        if (fire) fire->OnPointerUp({});
    }

    Ref<FireEvent> fire;
    std::string outcome;
};
}  // namespace

TEST_F(FireEventTest, HoldingHastensTheEndButLettingGoForfeitsIt) {
    Hold(1);
    RunSeconds(2.9);
    EXPECT_EQ(outcome, "");
    RunSeconds(0.2);
    Hold(1);
    Events().onChangeDefeat.Raise(true);
    RunFrames();
    EXPECT_EQ(outcome, "burnt out");
    EXPECT_FALSE(fire);
}

TEST_F(FireEventTest, AFireThatIsPutOutAsTheMonsterDiesEndsOnce) {
    // Raises a death and a defeat from inside the fire's own ending, where a cancel would add a
    // second result.
    fire->onMax.Add([] {
        Events().onMonsterDieStart.Raise();
        Events().onChangeDefeat.Raise(true);
    });
    RunSeconds(4.5);
    Hold(0.3);
    EXPECT_EQ(outcome, "put out");
    EXPECT_FALSE(fire);
}
