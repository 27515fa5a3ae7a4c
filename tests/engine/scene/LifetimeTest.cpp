/*
 * Drives objects through activation, frames, destruction, scene changes, manager lookup, events
 * and pooling, and compares what ran with an exact sequence. Most tests hang hooks on Probe
 * components, which share one static journal. TakeJournal empties it on reading, so an expectation
 * covers what came since the last read; Probe::Make clears it too. Starts and requested
 * destruction wait for a frame, so RunFrames must come before a check on either.
 */
#include "engine/scene/ObjectPool.h"
#include "engine/scene/PrefabSingleton.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A manager for the tests below.
class ProbeHub : public PrefabSingleton<ProbeHub> {
public:
    static constexpr PrefabAttribute k_Prefab{"Singletons/ProbeHub"};
    int mark = 0;
    COMPONENT(ProbeHub, Component, FIELDS(mark))
};
DEFINE_COMPONENT(ProbeHub)

using Lifetime = EngineTest;

TEST_F(Lifetime, CallbacksComeInOrder) {
    const auto parent = Probe::Make("a");
    Probe::Make("b", &parent->Object())->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent->SetActive(true);
    // Each stage passes over the whole tree, parent first, before the next one begins, so b is
    // created before a is enabled.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.created", "b.created", "a.enabled", "b.enabled"));
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.started", "b.started", "a.frame", "b.frame"));
    World::Quit();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("a.quit", "b.quit", "a.disabled", "b.disabled", "a.destroyed", "b.destroyed"));
}

TEST_F(Lifetime, AnObjectMayHideItselfWhenCreated) {
    const auto probe = Probe::Make("a");
    // Hiding inside the created callback cuts the activation short: neither enabled nor disabled
    // is reported. The second SetActive gives enabled alone, as created runs once, so this hook
    // cannot hide the object again.
    probe->on["created"] = [probe] { probe->SetActive(false); };
    probe->SetActive(true);
    RunFrames();
    EXPECT_FALSE(probe->IsActive());
    probe->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.created", "a.enabled"));
}

TEST_F(Lifetime, DestroyingWaitsForTheEndOfTheFrame) {
    const auto first = Probe::Make("a"), second = Probe::Make("b"), third = Probe::Make("c");
    for (const auto& probe : {first, second, third}) probe->SetActive(true);
    RunFrames();
    Probe::TakeJournal();
    // Destroy only marks the first two, so b still gets its frame before both are disabled and
    // destroyed. SetActive(false) acts at once: c is disabled during a's callback and misses its
    // frame.
    first->on["frame"] = [=] {
        first->Object().Destroy();
        second->Object().Destroy();
        third->SetActive(false);
    };
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.frame", "c.disabled", "b.frame", "a.disabled", "b.disabled",
                                                  "a.destroyed", "b.destroyed"));
    // A new object may reuse the storage of a destroyed one; the old reference must still read as
    // empty and throw on use.
    Probe::Make("takes the freed slot");
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Ping(), std::logic_error);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsCallback) {
    const auto first = Probe::Make("a", SceneObject::Create("root")), second = Probe::Make("b");
    first->on["frame"] = [] { throw std::runtime_error("boom"); };
    first->SetActive(true);
    second->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::journal.back(), "b.frame");
    EXPECT_THAT(TakeErrors(), ElementsAre("root/a (Probe): boom"));
}

TEST_F(Lifetime, ReparentingCanKeepTheWorldPlace) {
    const auto child = Build(R"(<Object position="1,2" rotation="90" scale="2"><Object position="1,0"/></Object>)")
                           ->Children()
                           .front();
    child->SetParent(Build(R"(<Object position="-3,1" rotation="30" scale="4"/>)"), Keep::WorldPlace);
    // Scaled by 2 and turned by 90 degrees, the child's offset (1,0) becomes (0,2), which puts it
    // at (1,4). Under a parent of scale 4 its local scale must be 0.5 to keep the world scale of
    // 2.
    EXPECT_LT(glm::distance(child->Position(), Vec2(1, 4)), 1e-4);
    EXPECT_NEAR(child->Rotation(), 90, 1e-3);
    EXPECT_NEAR(child->LocalScale().x, 0.5, 1e-5);
}

TEST_F(Lifetime, AnUnloadingSceneKeepsItsManagerAndLeavesNothingBehind) {
    AddAsset("scene", "One", R"(<Scene><ProbeHub mark="7"/><Probe id="user"/><Probe id="kept"/></Scene>)");
    AddAsset("scene", "Two", "<Scene/>");
    Scenes::LoadNow("One");
    std::vector<int> marks;
    const auto user = World::FindObject("user")->Get<Probe>();
    // Both callbacks run while the scene goes away. Each reads the manager, which must still be
    // the one with mark 7, and creates an object that must not survive the unloading.
    user->on["disabled"] = user->on["destroyed"] = [&] {
        marks.push_back(ProbeHub::Instance().mark);
        SceneObject::Create("stray");
    };
    World::FindObject("kept")->KeepAcrossScenes();

    user->StartRoutine(Scenes::Load("Two"));
    EXPECT_EQ(Scenes::MainName(), "One");
    RunFrames();
    EXPECT_EQ(Scenes::MainName(), "Two");
    EXPECT_THAT(marks, ElementsAre(7, 7));
    ASSERT_EQ(World::Roots().size(), 1u);
    EXPECT_EQ(World::Roots().front()->Name(), "kept");
    EXPECT_FALSE(ProbeHub::hasInstance());
}

TEST_F(Lifetime, AManagerIsFoundOrMade) {
    const auto named = SceneObject::Create("ProbeHub");
    // hasInstance only asks. Instance then puts the manager on the existing object that bears its
    // name.
    EXPECT_FALSE(ProbeHub::hasInstance());
    EXPECT_EQ(&ProbeHub::Instance().Object(), named.Get());

    World::Reset();
    AddAsset("template", "ProbeHub", R"(<ProbeHub mark="3"/>)");
    EXPECT_EQ(ProbeHub::Instance().mark, 3);

    World::Reset();
    Build("<Object><ProbeHub/><ProbeHub/></Object>");
    EXPECT_THAT([] { ProbeHub::Instance(); },
                testing::ThrowsMessage<std::logic_error>("Too many (2) prefab singletons of type: ProbeHub"));
    // The duplicate is reported once; the next call goes through.
    EXPECT_NO_THROW(ProbeHub::Instance());
}

TEST_F(Lifetime, HandlersRunFromASnapshotAndDieWithTheirOwner) {
    const auto first = Probe::Make("a"), second = Probe::Make("b");
    Event<int> event;
    event.Add(first, &Probe::Ping);
    event.Add(second, &Probe::Ping);
    event.Add(first, &Probe::Ping);
    first->on["ping"] = [&] {
        // A raise goes through the handlers as they stood when it began, so these changes show
        // only in the second one. Remove takes out one of a's two entries, the later one, which
        // leaves a, b and then the new pong.
        event.Remove(first, &Probe::Ping);
        event.Add(second, &Probe::Pong);
        first->on.erase("ping");
        throw std::runtime_error("boom");
    };
    event.Raise(1);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.ping", "b.ping", "a.ping"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    event.Raise(1);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.ping", "b.ping", "b.pong"));

    second->Object().Destroy();
    RunFrames();
    event.Raise(1);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.ping"));
}

TEST_F(Lifetime, APoolHandsOutInTurnAndGrowsOnlyWhereAllowed) {
    AddAsset("template", "Fixed", "<Object/>");
    AddAsset("template", "Growing", "<Object/>");
    const auto pool = Build(R"(<ObjectPool><presetEntryList prefab="Fixed" count="3" willGrow="false"/>
                                           <presetEntryList prefab="Growing"/></ObjectPool>)")
                          ->Get<ObjectPool>();
    const auto copies = pool->GetObjectPoolList("Fixed");
    // GetObject switches on what it hands out, so each call finds the next inactive copy. With all
    // three active and no growth allowed it returns an empty reference; switching a copy off is
    // enough to give it back.
    for (const auto& copy : copies) EXPECT_EQ(pool->GetObject("Fixed").Get(), copy.Get());
    EXPECT_FALSE(pool->GetObject("Fixed"));
    copies[1]->SetActive(false);
    EXPECT_EQ(pool->GetObject("Fixed").Get(), copies[1].Get());
    pool->DeactivateAll();
    EXPECT_TRUE(pool->IsAllDeactive());
    EXPECT_EQ(pool->GetObject("Fixed").Get(), copies[0].Get());

    EXPECT_TRUE(pool->GetObject("Growing")->IsActive());
    EXPECT_EQ(pool->GetObjectCount("Growing"), 1);
    EXPECT_FALSE(pool->GetObject("Unknown"));
}

// What must happen whatever becomes of the object that asked for it (hide a spinner, release a pause) is a handler with
// no owner: it outlives the object that added it, even when a handler destroyed that object during the same raise.
TEST_F(Lifetime, AHandlerMayDestroyItsOwnerWhileOneWithoutAnOwnerRunsOn) {
    const auto owner = Probe::Make("a");
    owner->SetActive(true);
    RunFrames();
    Probe::TakeJournal();
    Event<> event;
    int released = 0;
    event.Add(owner, &Probe::Ping);
    event.Add([&released] { ++released; });
    owner->on["ping"] = [&] { owner->Object().Destroy(); };
    event.Raise();
    EXPECT_EQ(released, 1);
    // The owner is only marked so far, so it gets one last frame. The second raise then finds just
    // the handler without an owner.
    RunFrames();
    event.Raise();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.ping", "a.frame", "a.disabled", "a.destroyed"));
    EXPECT_EQ(released, 2);
}
