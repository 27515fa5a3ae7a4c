#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "tools/playtest/Command.h"

namespace {
/// Holds the world map's globe at one spin, upright, so that a picture shows a chosen side.
void TurnGlobe(Playthrough& play, Arguments& arguments) {
    if (!HQManager::hasInstance() || !HQManager::Instance().isShown()) Fail("the headquarters do not show");
    const auto degrees = static_cast<float>(arguments.TakeNumber("degrees"));
    PlanetMovement& globe = *HQManager::Instance().cityListPanel->earthMovement;
    globe.StopAutoRotate();
    globe.autoRotateSpeed = 0;
    globe.spin = degrees;
    globe.tilt = 0;
    play.RunFrames();
}

const Command k_Globe("globe", "DEGREES",
                      "Turns the headquarters' globe to that spin, upright, and stills its idle spin.", &TurnGlobe);
}  // namespace
