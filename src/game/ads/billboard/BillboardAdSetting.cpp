/*
 * On creation, copies the app keys from the settings, starts the billboard service with one of
 * them, and rebuilds the shared registry that displays later pick their clips and boards from.
 */
#include "game/ads/billboard/BillboardAdSetting.h"

#include "game/ads/billboard/BillboardAdData.h"
#include "services/Services.h"
#include "services/ads/AdService.h"

DEFINE_COMPONENT(BillboardAdSetting)

BillboardAdSetting::RunningPlatform BillboardAdSetting::Running() {
#if defined(__ANDROID__)
    return RunningPlatform::Android;
#elif defined(__APPLE__)
    return RunningPlatform::iOS;
#else
    return RunningPlatform::Desktop;
#endif
}

// On a device the platform alone decides. On desktop, a test platform of iOS gives the iOS key,
// and None falls through to the test key.
const std::string& BillboardAdSetting::AppKeyFor(RunningPlatform running) const {
    switch (running) {
        case RunningPlatform::Android: return AOS_AppKey;
        case RunningPlatform::iOS: return iOS_AppKey;
        case RunningPlatform::Desktop: break;
    }
    switch (TestPlatform) {
        case DebugPlatform::iOS: return iOS_AppKey;
        case DebugPlatform::Android: return AOS_AppKey;
        case DebugPlatform::None: break;
    }
    return TEST_AOS_AppKey;
}

void BillboardAdSetting::OnCreated() {
    Services& services = Services::Instance();
    AOS_AppKey = services.settings.ads.billboardAndroidKey;
    iOS_AppKey = services.settings.ads.billboardIosKey;
    TEST_AOS_AppKey = services.settings.ads.billboardTestAndroidKey;
    services.ads->StartBillboards(AppKeyFor(Running()), App_Id);

    BillboardAdData& data = BillboardAdData::Instance();
    // Clips are appended on registration, so without this a second setting component would list
    // them twice. It also frees the themes already taken.
    data.ClearDefault();
    for (const CustomDefaultClip& clip : CustomDefaultClips)
        data.AddCustomDefaultClips(clip.Type, clip.Theme, clip.ClipName);
    for (const CustomDefaultBoardGroup& group : DefaultBoards) data.AddCustomDefaultBoards(group);
}
