/*
 * Runs small animations written as XML on a fixed rig and checks the states, poses and calls that
 * come out. Clip events and state behaviours append to one global list, so its order shows how
 * events, entries and exits interleave. Tests either run frames or call Advance directly when they
 * need exact times.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Global because behaviours and components of several objects write to it; the fixture empties it
// before each test.
std::vector<std::string> g_Calls;

class ClipListener : public Component {
public:
    void Note(const std::string& text) { g_Calls.push_back(text); }
    void Hide() { SetActive(false); }
    // The object ends up active again, so a look at its active flag alone would not reveal that it
    // was hidden.
    void Blink() {
        SetActive(false);
        SetActive(true);
    }
    void Destroy() { Object().Destroy(); }
    void Throw() { throw std::runtime_error("clip trouble"); }

    COMPONENT(ClipListener, Component, ACTIONS(Note, Hide, Blink, Destroy, Throw))
};
DEFINE_COMPONENT(ClipListener)

/// Shows another object, or gives its animator another animation, from a clip event.
class Prompter : public Component {
public:
    Ref<SceneObject> other;
    Asset<Animation> next;

    void ShowOther() { other->SetActive(true); }
    // The other object must have an Animator, and `next` must be set before the event comes.
    void RestartOther() { other->Get<Animator>()->SetAnimation(next); }

    COMPONENT(Prompter, Component, ACTIONS(ShowOther, RestartOther))
};
DEFINE_COMPONENT(Prompter)

class NoteState : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { g_Calls.push_back("enter " + std::string(animator.StateName())); }
    void OnStateExit(Animator&) override { g_Calls.emplace_back("exit"); }
};
STATE_BEHAVIOUR(NoteState)

class AttackAgain : public StateBehaviour {
    // Asks for the state again at the very moment it is left.
    void OnStateExit(Animator& animator) override { animator.SetTrigger("Attack"); }
};
STATE_BEHAVIOUR(AttackAgain)

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { g_Calls.clear(); }

    void Define(const std::string& name, const std::string& content, const std::string& attributes = "") {
        AddAsset("animation", name,
                 fmt::format("<Animations><Animation name='{}' {}>\n{}</Animation></Animations>", name, attributes,
                             content));
    }

    // Each call defines a new name, Animation1, Animation2 and so on, so one test can make
    // several. The rig has ArmL at -1 with half alpha, and ArmR at 1 with a child Hand at its
    // origin.
    Ref<Animator> Make(const std::string& content, const std::string& attributes = "") {
        const std::string name = fmt::format("Animation{}", ++m_Made);
        Define(name, content, attributes);
        return Build(fmt::format(R"(<Object with="Animator ClipListener" animation="{}">
                                      <SpriteRenderer id="ArmL" position="-1,0" color="#ffffff/0.5"/>
                                      <Object id="ArmR" position="1,0"><SpriteRenderer id="Hand"/></Object>
                                    </Object>)",
                                 name))
            ->Get<Animator>();
    }

    static SceneObject& Part(const Ref<Animator>& animator, std::string_view name) {
        return *animator->Object().FindDescendant(name);
    }
    // Returns the calls so far and leaves the list empty, so that the next check sees only what
    // came after.
    static std::vector<std::string> TakeCalls() { return std::exchange(g_Calls, {}); }

private:
    int m_Made = 0;
};

// Without a trigger this starts in Appear, its first state. Die can be reached from any state, and
// hides the object when it ends.
constexpr const char* k_Fighter = R"(
    <Entry on="Idle"/> <Any on="Die"/>
    <State name="Appear" length="1" next="Idle" with="NoteState"/>
    <State name="Idle" length="1" loop="true" on="Attack" with="NoteState"/>
    <State name="Attack" length=".5" next="Idle"/>
    <State name="Die" length="1" final="true" next="hide" with="NoteState"/>)";

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItAndIsThenSpent) {
    const auto animator = Make(k_Fighter);
    animator->SetTrigger("Attack");
    animator->SetTrigger("NobodyAsksForThis");
    // Appear does not ask for Attack, so the trigger is still waiting at 0.9 seconds. Idle takes
    // it once Appear ends at 1.
    RunSeconds(0.9);
    EXPECT_EQ(animator->StateName(), "Appear");
    RunSeconds(0.2);
    EXPECT_EQ(animator->StateName(), "Attack");
    RunSeconds(0.6);
    // Idle would attack again here if the trigger had not been spent.
    EXPECT_EQ(animator->StateName(), "Idle");
    // Clips count from zero in the order they are written, so 2 is Attack.
    EXPECT_FLOAT_EQ(animator->ClipLength(2), 0.5f);
}

TEST_F(AnimatorTest, TheEntryIsDecidedAtTheFirstUpdate) {
    const auto animator = Make(k_Fighter);
    // Making the animator enters nothing yet, which leaves time to set a trigger that chooses the
    // entry.
    EXPECT_THAT(g_Calls, IsEmpty());
    animator->SetTrigger("Idle");
    RunFrames();
    EXPECT_THAT(g_Calls, ElementsAre("enter Idle"));
}

TEST_F(AnimatorTest, HidingClearsTriggersAndRewindsWithoutLeavingTheState) {
    const auto animator = Make(k_Fighter);
    // By now Appear is over and Idle is running, so a rewind can be told from carrying on.
    RunSeconds(1.5);
    TakeCalls();
    animator->SetTrigger("Die");
    animator->SetActive(false);
    animator->SetActive(true);
    RunFrames(2);
    // There is no "exit" for Idle, and no "enter Die" because hiding dropped that trigger.
    EXPECT_THAT(g_Calls, ElementsAre("enter Appear"));
}

TEST_F(AnimatorTest, AFinalStateRunsToItsEndAndExits) {
    const auto animator = Make(k_Fighter);
    // The trigger is set again before every frame, yet Die must be entered only once and not be
    // restarted by its own transition.
    for (int frame = 0; frame < 62; ++frame) {
        animator->SetTrigger("Die");
        RunFrames();
    }
    EXPECT_THAT(g_Calls, ElementsAre("enter Appear", "exit", "enter Die", "exit"));
    EXPECT_FALSE(animator->IsActive());
}

TEST_F(AnimatorTest, ALongStepSkipsNoEventStateOrRound) {
    const auto animator = Make(R"x(
        <State name="A" length="1" next="B" with="NoteState">
          <Event at="end" call="Note(a1)"/> <Event at="0" call="Note(a0)"/>
        </State>
        <State name="B" length="1" loop="true"><Event at=".5" call="Note(b)"/></State>)x");
    // A takes the first second and B the other 2.75, which is two full rounds and 0.75 of a third.
    // Its event at .5 therefore comes three times.
    animator->Advance(3.75f);
    // The events of A are called by time, not in the order they are written.
    EXPECT_THAT(g_Calls, ElementsAre("enter A", "a0", "a1", "exit", "b", "b", "b"));
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.75f);
}

TEST_F(AnimatorTest, NothingIsCalledAfterAnEventHidTheObject) {
    for (const std::string action : {"Hide", "Blink"}) {
        const auto animator = Make(fmt::format(R"x(<Event at=".5" call="Note(before) {} Note(after)"/>)x", action),
                                   "length='1' next='stop' with='NoteState'");
        // A step of zero enters the state, so its "enter" can be taken out before the step that
        // matters.
        animator->Advance(0);
        TakeCalls();
        // Far longer than the clip, so a later call or an "exit" would show up if the rest of the
        // step were still played.
        animator->Advance(5);
        EXPECT_THAT(TakeCalls(), ElementsAre("before")) << action;
    }
}

TEST_F(AnimatorTest, SurvivesAnEventThatThrowsOrDestroysItsObject) {
    const auto animator =
        Make(R"x(<Event at="0" call="Throw Destroy Note(same)"/><Event at="1" call="Note(later)"/>)x");
    RunSeconds(2);
    EXPECT_FALSE(animator);
    // The calls after the failing one in the same event still run, even after Destroy, but the
    // event at 1 second never comes.
    EXPECT_THAT(g_Calls, ElementsAre("same"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clip trouble")));
}

TEST_F(AnimatorTest, ATriggerSetOnLeavingAStateEntersItAgain) {
    const auto animator = Make(R"x(
        <Any on="Attack"/> <State name="Idle"/>
        <State name="Attack" length=".5" next="Idle" with="AttackAgain"><Event at=".2" call="Note(hit)"/></State>)x");
    animator->SetTrigger("Attack");
    RunSeconds(1.5);
    // The hits fall at about 0.2, 0.7 and 1.2 seconds, as each exit leads to another round instead
    // of a stay in Idle.
    EXPECT_THAT(g_Calls, ElementsAre("hit", "hit", "hit"));
}

TEST_F(AnimatorTest, LastingConditionsChooseStatesWithoutRestartingThem) {
    const auto animator = Make(R"(
        <Any to="Fly" when="Count>0 !Tired"/> <State name="Sit"/> <State name="Fly" length="9" on="Tired:Sit"/>)");
    animator->SetInt("Count", 2);
    RunSeconds(1);
    EXPECT_EQ(animator->StateName(), "Fly");
    // The condition holds in every frame; a restart each time would keep the state's time near
    // zero.
    EXPECT_NEAR(animator->StateTime(), 1, 0.02);
    animator->SetBool("Tired", true);
    RunFrames(3);
    EXPECT_EQ(animator->StateName(), "Sit");
    // Unlike a trigger, a bool is not spent by the transition it causes. Still being set, it also
    // keeps Fly from being chosen again.
    EXPECT_TRUE(animator->GetBool("Tired"));
}

TEST_F(AnimatorTest, WhatIsShownOrRestartedAfterItsUpdateTakesItsComingPoseThatFrame) {
    Define("Grow", "<State name='Big' length='1'><Scale keys='0:2'/></State>");
    Define("Shrink", "<State name='Small' length='1'><Scale keys='0:.5'/></State>");
    // The first event comes at the first frame, the second at the second.
    Define("Prompt",
           "<State name='Now' length='9'>"
           "<Event at='.001' call='ShowOther'/><Event at='.02' call='RestartOther'/></State>");
    // Made first, so that the later prompter's event reaches it after its own update.
    const Ref<SceneObject> early = Build("<Object with='Animator' animation='Grow'/>");
    // Starts hidden and is made before the prompter, so it is shown when its own turn in the frame
    // has passed.
    const Ref<SceneObject> late = Build("<Object with='Animator' animation='Grow' active='false'/>");
    const Ref<SceneObject> prompter = Build("<Object with='Animator Prompter' animation='Prompt'/>");
    prompter->Get<Prompter>()->other = late;
    RunFrames();
    EXPECT_EQ(late->AnimatedPose().scale, Vec2(2));
    // The pose is already that of the first state, though the state itself has not been entered.
    EXPECT_EQ(late->Get<Animator>()->StateName(), "");

    // Both fields must be set before the next frame, in which the second event uses them.
    prompter->Get<Prompter>()->other = early;
    prompter->Get<Prompter>()->next = Assets::Get<Animation>("Shrink");
    EXPECT_EQ(early->AnimatedPose().scale, Vec2(2));
    RunFrames();
    EXPECT_EQ(early->AnimatedPose().scale, Vec2(0.5f));
    EXPECT_EQ(early->Get<Animator>()->StateName(), "");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndItsClock) {
    const auto scaled = Make("", "length='9'"), unscaled = Make("", "length='9'");
    unscaled->unscaled = true;
    unscaled->speed = 2;
    Time::SetScale(0);
    RunSeconds(1);
    // Exactly zero, as the scaled animator gets no time at all, while the other counts real time
    // at double speed.
    EXPECT_EQ(scaled->StateTime(), 0);
    EXPECT_NEAR(unscaled->StateTime(), 2, 0.04);
}

TEST_F(AnimatorTest, TracksAreRelativeCombineAndMirror) {
    const auto animator = Make(R"(
        <MoveX pair="Arm" keys="1:-2:linear"/> <MoveX part="ArmR/Hand Hand" keys="0:1"/>
        <Fade keys="1:0:linear"/> <Fade part="Hand" keys="0:.5"/>)");
    // Halfway, the pair track gives -1 to ArmL and, mirrored, +1 to ArmR.
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(Part(animator, "ArmL").Position().x, -2);
    // ArmR has moved from 1 to 2, and Hand adds 1 twice because its track names it by two paths.
    EXPECT_FLOAT_EQ(Part(animator, "Hand").Position().x, 4);
    // ArmL's own 0.5 times the fade's 0.5. For Hand, two fades of 0.5 multiply.
    EXPECT_FLOAT_EQ(Part(animator, "ArmL").Get<SpriteRenderer>()->color.a, 0.25f);
    EXPECT_FLOAT_EQ(Part(animator, "Hand").Get<SpriteRenderer>()->color.a, 0.25f);

    // Values set from outside become the new base: at 0.75 seconds the track's -1.5 is added to
    // 10, and the fade's 0.25 multiplies an alpha of 1.
    Part(animator, "ArmL").SetLocalPosition({10, 0});
    Part(animator, "ArmL").Get<SpriteRenderer>()->color.a = 1;
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(Part(animator, "ArmL").Position().x, 8.5f);
    EXPECT_FLOAT_EQ(Part(animator, "ArmL").Get<SpriteRenderer>()->color.a, 0.25f);
}

TEST_F(AnimatorTest, ADerivedStateFadesBackToRest) {
    // The derived animation replaces Up but takes Rest and the fade of one second from here.
    Define("Base", R"(<State name="Up" on="Rest"/><State name="Rest"/>)", "fade='1'");
    const auto animator = Make(
        R"(<State name="Up"><MoveY part="Hand" keys="0:4"/><Show part="ArmL" keys="0:0"/></State>)", "base='Base'");
    animator->Advance(0);
    EXPECT_FALSE(Part(animator, "ArmL").IsActive());
    animator->SetTrigger("Rest");
    animator->Advance(0.5f);
    // Half the fade is over, so half of the offset of 4 is left. Visibility has no halfway value
    // and is back at once.
    EXPECT_FLOAT_EQ(Part(animator, "Hand").Position().y, 2);
    EXPECT_TRUE(Part(animator, "ArmL").IsActive());
    animator->Advance(0.5f);
    EXPECT_EQ(Part(animator, "Hand").Position().y, 0);
}

TEST_F(AnimatorTest, ReportsWhatTheObjectsLack) {
    // The question mark makes Horn optional, so only Tail is reported. Hide is an action of the
    // listener, Roar of nobody.
    const auto animator = Make(R"(<Rotate part="Tail Horn?" keys="1:9"/><Sprite part="Hand" keys="0:Nothing"/>
                                  <Event at="1" call="Roar Hide"/>)");
    EXPECT_THAT(Puppet::FindFaults(*animator->animation, animator->Object()),
                ElementsAre(HasSubstr("'Roar'"), HasSubstr("part 'Tail'"), HasSubstr("sprite 'Nothing'")));
}

TEST_F(AnimatorTest, RefusesMalformedAnimations) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Rotate keys='1:2 .5:3'/>", "back in time"}, {"<Rotate keys='1:2:wobbly'/>", "wobbly"},
        {"<Rotate key='1:2'/>", "no attribute 'key'"}, {"<Twirl/>", ":2: animation"},
        {"<Scale wave='1'/>", "needs a period"},       {"<State name='A' next='B'/>", "no state 'B'"},
        {"<Use animation='Bad6'/>", "made of itself"},
    };
    for (int index = 0; const auto& [content, message] : cases) {
        // The last case refers to itself as Bad6, so its name depends on its place in the list; a
        // case added before it must change that number.
        const std::string name = fmt::format("Bad{}", index++);
        Define(name, content);
        // The definition itself is accepted; the error comes when the animation is first asked
        // for.
        EXPECT_THAT([&] { Assets::Get<Animation>(name); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, ATweenReportsEachEndOnce) {
    Define("Slide", "<MoveX keys='.5:8'/>");
    const auto object = Build(R"x(<Object with="Tween ClipListener" tween="Slide" onStepComplete="Note(end)"/>)x");
    object->Get<Tween>()->Restart();
    // Twice the tween's half second, so a repeated report at the end would be caught.
    RunSeconds(1);
    EXPECT_EQ(object->Position().x, 8);
    object->Get<Tween>()->PlayBackwards();
    RunSeconds(1);
    EXPECT_EQ(object->Position().x, 0);
    // One call for arriving at 8 and one for arriving back at 0.
    EXPECT_THAT(g_Calls, ElementsAre("end", "end"));
}

}  // namespace
