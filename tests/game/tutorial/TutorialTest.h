#pragma once

#include "engine/assets/ShippedContent.h"
#include "engine/markup/Template.h"
#include "game/core/TimeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/RulesTest.h"

/// The shipped tutorial screens over an empty battle, with no chains but those that a test adds.
class TutorialTest : public RulesTest {
protected:
    TutorialTest() {
        Assets::Mount(m_BuiltIn);
        const auto timeTravel = Tables().tutorials.at(MetaData::k_TutorialID_TimeTravel);
        Tables().tutorials = {{timeTravel->tutorialID, timeTravel}};
        screens = Instantiate(Assets::Get<Template>("Tutorial"));
        SceneObject::Create("Pauses")->Add<TimeManager>();
        RunFrames();
    }

    ~TutorialTest() override { Assets::Unmount(m_BuiltIn); }

    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
    static const std::string& Step() { return Tutorial().runningTutorialID(); }

    /// Links the steps and numbers them: "A1", "A2"...
    static void AddChain(const std::string& name, const std::string& key, double value,
                         std::vector<TutorialData> steps) {
        steps.front().triggerKey = key;
        steps.front().triggerValue = NumberSet(value);
        for (size_t index = 0; index < steps.size(); ++index) {
            steps[index].tutorialID = name + std::to_string(index + 1);
            if (index + 1 < steps.size()) steps[index].nextTutorialID = name + std::to_string(index + 2);
            Tables().tutorials[steps[index].tutorialID] = Row(steps[index]);
        }
    }

    static TutorialData Wait(float seconds, bool save = true) {
        return {.actionType = "None", .afterDelay = seconds, .save = save};
    }

    Ref<SceneObject> screens;

private:
    std::shared_ptr<AssetPack> m_BuiltIn = ShippedContent::OpenBuiltIn();
};
