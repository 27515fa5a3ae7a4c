#include "engine/assets/ShippedContent.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupController.h"
#include "tests/support/RulesTest.h"
#include "tests/support/UiTest.h"

namespace {
class PopupTest : public UiTest<RulesTest> {
protected:
    PopupTest() {
        Assets::Mount(m_BuiltIn);
        Show(R"(<PopupLayer id="layer">
                  <Window id="first" with="BasePopup"><TextButton id="okButton"/></Window>
                  <MessageWindow id="message"/>
                </PopupLayer>)");
    }
    ~PopupTest() override { Assets::Unmount(m_BuiltIn); }

    PopupController& Layer() const { return Find<PopupController>("layer"); }
    BasePopup& First() const { return Find<BasePopup>("first"); }
    static bool IsDimmed() { return static_cast<bool>(Input::TargetAt({5, 5}).widget); }

private:
    std::shared_ptr<AssetPack> m_BuiltIn = ShippedContent::OpenBuiltIn();
};

TEST_F(PopupTest, ShowsNothingBeforeInit) {
    First().Enqueue();
    RunSeconds(0.5);
    EXPECT_FALSE(First().IsActive());
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(Layer().GetPopupCount(), 1);
}

TEST_F(PopupTest, OpensAndClosesWhileGameTimeStandsStillButTimersWait) {
    Layer().Init();
    Time::SetScale(0);
    Layer().AddTimerPopup({First()}, 0.2f);
    First().Enqueue();
    RunSeconds(0.5);
    First().CancelEvent();
    EXPECT_TRUE(First().isPopupClosing());
    RunSeconds(0.5);
    EXPECT_FALSE(First().IsActive());
    EXPECT_FALSE(IsDimmed());

    Time::SetScale(1);
    RunSeconds(0.4);
    EXPECT_TRUE(First().IsActive());
}

TEST_F(PopupTest, SwallowsTapsWhileClosingYetOkStillRunsFromCode) {
    int paid = 0;
    Layer().Init();
    for (int showing = 1; showing <= 2; ++showing) {
        First().Enqueue({}, [&] { ++paid; });
        RunSeconds(0.5);
        const Vec2 ok = Middle("first/okButton");
        Tap(ok);
        Tap(ok);
        ASSERT_TRUE(First().IsActive());
        EXPECT_EQ(paid, showing);
    }
    RunSeconds(0.5);
    First().OkEvent();
    EXPECT_EQ(paid, 3);
}

TEST_F(PopupTest, ARequestAtAnyMomentOfClosingGetsItsDim) {
    Layer().Init();
    First().Enqueue();
    RunSeconds(0.5);
    for (int frames = 0; frames < 16; ++frames) {
        First().OkEvent();
        RunFrames(frames);
        First().Enqueue();
        RunSeconds(0.6);
        ASSERT_TRUE(First().IsActive() && IsDimmed()) << frames;
    }
}

TEST_F(PopupTest, ClearingBetweenTwoPopupsLeavesTheLayerUsable) {
    Layer().Init();
    First().Enqueue();
    First().Enqueue();
    RunSeconds(0.5);
    First().OkEvent();
    while (First().IsActive()) RunFrames();
    Layer().ClearAllPopup();
    RunSeconds(0.5);
    EXPECT_FALSE(IsDimmed());
    First().Enqueue();
    RunSeconds(0.1);
    EXPECT_TRUE(First().IsActive());
}

TEST_F(PopupTest, AMessageShowsTheButtonsThatItsCallbacksNeed) {
    const Callback some = [] {};
    const struct {
        std::string type;
        Callback ok, cancel;
        bool showsOk, showsCancel;
    } cases[] = {{"Single", some, {}, true, false},
                 {"Single", {}, some, false, true},
                 {"Double", {}, some, true, true},
                 {"Double", {}, {}, false, true}};
    auto& message = Find<BasePopup>("message");
    for (const auto& each : cases) {
        message.Init({message, {"Hello", each.type}, each.ok, each.cancel});
        EXPECT_EQ(message.okButton->IsActive(), each.showsOk);
        EXPECT_EQ(message.cancelButton->IsActive(), each.showsCancel);
    }
}
}  // namespace
