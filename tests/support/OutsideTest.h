#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ShippedContent.h"
#include "engine/os/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/platform/PlatformManager.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"
#include "services/records/RecordSink.h"
#include "tests/support/RulesTest.h"

/// Keeps every record for a test to look at.
struct KeptRecords : RecordSink {
    struct Record {
        std::string channel;
        std::string name;
        std::string json;
    };

    bool isEnabled() const override { return true; }
    void Write(std::string_view channel, std::string_view name, std::string_view json) override {
        all.push_back({std::string(channel), std::string(name), std::string(json)});
    }

    /// The names on a channel since it was last asked.
    std::vector<std::string> Take(std::string_view channel) {
        std::vector<std::string> names;
        std::erase_if(all, [&](const Record& record) {
            if (record.channel == channel) names.push_back(record.name);
            return record.channel == channel;
        });
        return names;
    }

    nlohmann::ordered_json Last() const { return nlohmann::ordered_json::parse(all.back().json); }

    std::vector<Record> all;
};

/// A new game with the real global UI, for the features that face the outside world.
class OutsideTest : public RulesTest {
protected:
    OutsideTest() {
        Assets::Mount(m_BuiltIn);
        GlobalUI::Instance().Init();
    }
    ~OutsideTest() override {
        World::Reset();
        Assets::Unmount(m_BuiltIn);
    }

    /// Puts a new `Fake` in the place of a service.
    template <class Fake, class Service, class... Arguments>
    static Fake& Replace(std::unique_ptr<Service>& service, Arguments&&... arguments) {
        service = std::make_unique<Fake>(std::forward<Arguments>(arguments)...);
        return static_cast<Fake&>(*service);
    }

    /// Frames, with the wall clock following.
    static void Live(double seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            Clock::AdvanceFake(std::chrono::duration<double>(1.0 / 60));
            RunFrames();
        }
    }

    /// Certifies the user, so that log records are sent.
    void SignIn() {
        PlatformManager::Instance().Init();
        PlatformManager::Instance().Run({}, {}, {});
        Live(1);
        records.all.clear();
    }

    static bool IsShown(std::string_view objectName) { return static_cast<bool>(World::FindObject(objectName)); }
    static bool IsSpinning() { return IsShown("commonLoadingUI"); }
    static BasePopup& Notice() { return *GlobalUI::Instance().popup()->commonNoticePopup; }
    static BasePopup& Question() { return *GlobalUI::Instance().popup()->commonYesNoPopup; }

    /// All that a popup says; nothing while it is closed.
    static std::string TextOf(const BasePopup& popup) {
        std::string words;
        if (!popup.IsActiveInHierarchy()) return words;
        for (const Ref<Text>& text : popup.Object().GetAllInChildren<Text>()) words += text->GetText() + "\n";
        return words;
    }

    KeptRecords& records = Replace<KeptRecords>(services.records);

private:
    std::shared_ptr<AssetPack> m_BuiltIn = ShippedContent::OpenBuiltIn();
};
