#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

// A crate of 0.5 above a floor whose top is at y = 0, and a trigger that starts far off to the right.
const std::string k_Yard = R"(
<Object>
  <Object id="floor" position="0,-0.5" with="BoxCollider2D" size="10,1"/>
  <Object id="crate" position="0,2" with="Body2D BoxCollider2D" size="0.5" category="1"/>
  <Object id="gate" position="20,0.25" with="BoxCollider2D" size="1" isTrigger="true" meets="1"/>
  <Object id="fence" position="0,0.25" with="BoxCollider2D" size="1" isTrigger="true" meets="2"/>
</Object>)";

}  // namespace

class Physics : public EngineTest {
protected:
    void SetUp() override {
        yard = Build(k_Yard);
        crate = yard->FindDescendant("crate");
        gate = yard->FindDescendant("gate");
        body = crate->Get<Body2D>();
    }

    /// Writes down every trigger event the collider gets, with the other one's name.
    void Listen(SceneObject& object) {
        BoxCollider2D& collider = *object.Get<BoxCollider2D>();
        for (const auto& [event, what] : {std::pair{&collider.onTriggerEnter, "enter"},
                                          {&collider.onTriggerStay, "stay"},
                                          {&collider.onTriggerExit, "exit"}}) {
            event->Add(&collider, [this, &object, what](BoxCollider2D& other) {
                heard.push_back(fmt::format("{} {} {}", object.Name(), what, other.Object().Name()));
            });
        }
    }

    Ref<SceneObject> yard, crate, gate;
    Ref<Body2D> body;
    std::vector<std::string> heard;
};

TEST_F(Physics, StepsAreFixedAndFollowGameTime) {
    // Six frames of 1/60 s hold five steps of 0.02 s: the fall speeds up by g x 0.1 s.
    RunFrames(6);
    EXPECT_THAT(body->Velocity().y, FloatNear(-0.981f, 1e-4f));
    EXPECT_LT(crate->Position().y, 2.0f);

    const Vec2 frozen = crate->Position();
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(crate->Position(), frozen);
    EXPECT_THAT(body->Velocity().y, FloatNear(-0.981f, 1e-4f));
    Time::SetScale(1);
}

TEST_F(Physics, ABodyComesToRestOnSolidGround) {
    RunSeconds(3);
    EXPECT_THAT(crate->Position().y, FloatNear(0.25f, 0.02f));
    EXPECT_THAT(body->Velocity().y, FloatNear(0, 0.05f));
    EXPECT_EQ(crate->Position().x, 0);

    // Thrown up, it rises, comes back and rests again.
    body->SetVelocity({0, 4});
    RunSeconds(0.2);
    EXPECT_GT(crate->Position().y, 0.5f);
    RunSeconds(2);
    EXPECT_THAT(crate->Position().y, FloatNear(0.25f, 0.02f));
}

TEST_F(Physics, TriggersReportEnterStayAndExitToBothSides) {
    for (const char* name : {"crate", "gate", "fence"}) Listen(*yard->FindDescendant(name));
    RunSeconds(2);
    // The fence meets only category 2, so the crate rests inside it unheard.
    EXPECT_THAT(heard, IsEmpty());

    // The gate is a still trigger that its object moves: the crate is not pushed, and each step reports once.
    gate->SetPosition({0, 0.25f});
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("gate enter crate", "crate enter gate", "gate stay crate", "crate stay gate"));
    heard.clear();
    gate->SetPosition({20, 0.25f});
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("gate exit crate", "crate exit gate"));
    EXPECT_THAT(crate->Position().x, FloatNear(0, 1e-4f));
    EXPECT_THAT(crate->Position().y, FloatNear(0.25f, 0.02f));

    // Hiding a trigger while a body is inside it ends the pair too.
    heard.clear();
    gate->SetPosition({0, 0.25f});
    RunFrames(3);
    gate->SetActive(false);
    heard.clear();
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("gate exit crate", "crate exit gate"));
}
