/*
 * Hits a wave of three bodies and follows the damage outwards: from the monster to its health, to
 * the coins and events, to the animators of the bodies and to the HP bar. The monster and the bar
 * are built separately, and the bar still shows the monster's health. Reactions are spread over
 * several frames, so the tests let time pass before they count bodies or read the bar.
 */
#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/HitArea.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/monster/MonsterAnimationController.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/state/Dungeon.h"
#include "tests/support/RulesTest.h"

namespace {
/// A wave of three bodies without a spawner, and its HP bar. The whole stage is played in tests/play/monsters/.
class EnemyTest : public RulesTest {
protected:
    EnemyTest() {
        AddAsset("animation", "Body",
                 R"(<Animations><Animation name="Body"><Any on="Hit Attack Die"/><State name="Idle"/>
            <State name="Hit"/><State name="Attack"/><State name="Die"/></Animation></Animations>)");
        monster =
            Build(R"(<Object with="Damageable MonsterAnimationController MonsterAttack Monster" monsterType="Wave">
            <Repeat count="3"><SortingGroup with="Animator EnemyColorChanger" animation="Body"/></Repeat></Object>)")
                ->Get<Monster>();
        bar = Build(R"(<Canvas with="HPBar"><Image id="slider" with="Slider" bar="."/>
            <Image id="sliderSub" with="Slider" bar="."/><Text id="HPPercentText"/></Canvas>)");
        // Gives the components a frame to start before the health is set.
        RunFrames();
        monster->damageable->SetHealth(1000);
    }

    int BodiesIn(std::string_view state) const {
        // Looks the bodies up afresh on each call and counts those whose animator is in the given
        // state.
        const auto bodies = monster->Object().GetAllInChildren<Animator>();
        return static_cast<int>(std::ranges::count(bodies, state, [](const auto& body) { return body->StateName(); }));
    }

    float Fill(std::string_view id) const { return bar->FindDescendant(id)->Get<Slider>()->Value(); }
    std::string Percent() const { return bar->GetInChildren<Text>()->GetText(); }

    Ref<Monster> monster;
    Ref<SceneObject> bar;
};
}  // namespace

TEST_F(EnemyTest, AHitPaysItsShareUnlessTheEnemysTimeStandsStill) {
    const NumberSet before = Save().coin();
    // The first hit falls into a pause and the second is negative; neither may change the health
    // or pay coins.
    TimeManager::Instance().PauseMonster();
    monster->TakeDamage(100, false);
    TimeManager::Instance().ResumeMonster();
    monster->TakeDamage(-100, false);
    EXPECT_EQ(monster->damageable->currentHealth(), NumberSet(1000));
    EXPECT_EQ(Save().coin(), before);

    monster->TakeDamage(100, false);
    EXPECT_NEAR(monster->damageable->currentHealth().ToDouble(), 900, 0.01);
    // The pay is the damage times the earning rate, for 100 points of damage.
    EXPECT_EQ(Save().coin(), before + 100 * GameData::Constant(MetaData::k_ConstantID_CoinEarnRateNormal));
}

TEST_F(EnemyTest, TheDungeonPaysNothingAndAKillIsReportedOnce) {
    Dungeon::isDungeon = true;
    const NumberSet before = Save().coin();
    int kills = 0;
    Events().onMonsterZeroHP.Add([&kills] { ++kills; });
    monster->TakeDamage(5000, true);
    // This hit goes straight to the health, which is already at zero, and must not report a second
    // kill.
    monster->damageable->TakeDamage(1);
    RunSeconds(0.5);
    Dungeon::ResetRun();

    EXPECT_EQ(kills, 1);
    EXPECT_EQ(BodiesIn("Die"), 3);
    EXPECT_EQ(Percent(), "0.00%");
    EXPECT_EQ(Save().coin(), before);
}

TEST_F(EnemyTest, TriggersReachTheBodiesInTurnAndNoneInterruptsADeath) {
    monster->Attack();
    RunSeconds(0.15);
    // The trigger passes from body to body, so after 0.15 s the third has not begun its attack.
    EXPECT_EQ(BodiesIn("Attack"), 2);

    monster->animController->Die();
    // Neither this hit nor the attack still due for the third body may pull a body out of Die.
    monster->animController->Hit();
    RunSeconds(0.5);
    EXPECT_EQ(BodiesIn("Die"), 3);
}

TEST_F(EnemyTest, TheNextEnemyActsAfterADeathWasCutShort) {
    monster->animController->Die();
    // A death blocks later triggers, so the controller must forget it here; otherwise the attack
    // below would reach no body.
    monster->animController->Clear();
    monster->animController->SetAnimator();
    RunFrames();
    monster->Attack();
    RunSeconds(0.5);
    EXPECT_EQ(BodiesIn("Attack"), 3);
}

TEST_F(EnemyTest, InADefeatedCityNoBodyMakesItsEntrance) {
    AddAsset("animation", "Rising", R"(<Animations><Animation name="Rising"><Entry on="Idle"/>
        <State name="Appear" length="5" next="Idle"/><State name="Idle"/></Animation></Animations>)");
    const auto wave = Build(R"(<Object with="MonsterAnimationController">
        <Repeat count="3"><Object with="Animator" animation="Rising"/></Repeat></Object>)");
    // Must be set before Init, which decides whether the bodies make their entrance.
    Save().SetDefeat(true);
    wave->Get<MonsterAnimationController>()->Init();
    // Far less than the 5 s that Appear lasts, so a body in Idle has skipped it.
    RunSeconds(0.5);

    for (const auto& body : wave->GetAllInChildren<Animator>()) EXPECT_EQ(body->StateName(), "Idle");
}

TEST_F(EnemyTest, TheFirstFlashToEndPutsOutTheLaterOnes) {
    // There is no spawner to fill this list, so the test does it.
    monster->colorChangers = monster->Object().GetAllInChildren<EnemyColorChanger>();
    // A reference to the live look, so the checks below read its state at that moment.
    const Look& look = monster->colorChangers.back()->figure->look;
    monster->TakeDamage(1, false);
    RunFrames(4);
    monster->TakeDamage(1, false);
    EXPECT_FLOAT_EQ(look.value, 1.15f);
    RunFrames(3);
    // The second flash is only 3 frames old, but the first, now 7 frames old, has ended and
    // cleared the look for both.
    EXPECT_TRUE(look.isPlain());
}

TEST_F(EnemyTest, HitsLandWhereTheBodyStoodEvenAfterItIsGone) {
    const auto body = Build(R"(<Object with="HitArea" areas="0,0,1,1" position="10,20" scale="2"/>)");
    // The area is handed over in world coordinates: a unit square at (10, 20) with scale 2 reaches
    // to (12, 22).
    monster->SetHitArea(body->Get<HitArea>()->GetHitArea());
    body->Destroy();
    RunFrames();
    // Asks twenty times, because a single point inside the area would say little about the range
    // of points.
    for (int hit = 0; hit < 20; ++hit) EXPECT_TRUE((Rect{{10, 20}, {12, 22}}.Contains(monster->GetHitPosition())));
}

TEST_F(EnemyTest, TheTrailingBarWaitsBeforeItFollows) {
    // Lets both bars settle at full, so that the trailing one starts from 1.
    RunSeconds(3);
    monster->TakeDamage(500, false);
    RunFrames(4);
    EXPECT_EQ(Percent(), "50.00%");
    // After 4 frames the text already shows the new value, the main bar is on its way and the
    // trailing bar has not moved.
    EXPECT_LT(Fill("slider"), 0.95f);
    EXPECT_NEAR(Fill("sliderSub"), 1, 0.001);
    RunSeconds(3);
    EXPECT_NEAR(Fill("sliderSub"), 0.5, 0.001);
}

TEST_F(EnemyTest, TheBarCopesWithMoreHpThanADoubleHolds) {
    monster->damageable->SetHealth({800, 200});
    // Both numbers share the same second part, so the ratio is (800 - 100) / 800 = 0.875.
    monster->damageable->TakeDamage({100, 200});
    RunSeconds(3);
    EXPECT_EQ(Percent(), "87.50%");
    EXPECT_NEAR(Fill("slider"), 0.875, 0.001);
}
