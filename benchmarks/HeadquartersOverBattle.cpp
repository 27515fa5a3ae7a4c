/*
 * Brings a playthrough by script from a saved campaign to the open headquarters, then sets the
 * globe turning and advances it frame by frame. The constructor does all the waiting, so callers
 * can step at once. The pin counts look the panel up through the manager on each call, while the
 * globe is remembered from construction.
 */
#include "benchmarks/HeadquartersOverBattle.h"

#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityButton.h"
#include "game/city/worldmap/CityButtonPanel.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "tools/playtest/Objects.h"

namespace {

constexpr const char* k_Open =
    "start save tests/saves/tokyo_campaign.json; include tests/play/enter.steps; include tests/play/settled.steps;"
    "until tappable hqButton within 20; tap hqButton; until visible \"Headquarters\"; until tappable worldTab";
/// Well above the idle spin, so that over the measured frames pins keep coming round and going behind.
constexpr float k_DegreesPerFrame = 0.5f;

const CityButtonPanel& Pins() {
    return *HQManager::Instance().cityListPanel->cityButtonPanel;
}

}  // namespace

HeadquartersOverBattle::HeadquartersOverBattle(int width, int height)
    : m_Play(std::make_unique<Playthrough>(Playthrough::Options{.name = "hq", .printsLog = false},
                                           Carried{.width = width, .height = height})) {
    m_Play->Do(k_Open);
    // Borrowed, not owned, and fetched only after the script has seen the headquarters open.
    m_Globe = HQManager::Instance().cityListPanel->earthMovement.Get();
    m_Globe->autoRotateSpeed = k_DegreesPerFrame;
    m_Globe->StartAutoRotate();
    m_Play->RunFrames();
}

void HeadquartersOverBattle::Step() {
    m_Play->RunFrames();
}

int HeadquartersOverBattle::pinCount() const {
    return static_cast<int>(Pins().cityButtons().size());
}

int HeadquartersOverBattle::frontPinCount() const {
    int count = 0;
    for (const Ref<CityButton>& pin : Pins().cityButtons()) count += Objects::IsVisible(pin->Object()) ? 1 : 0;
    return count;
}

// Both conditions matter: with a stopped globe the headquarters would still show, but their frames
// would no longer include the spin.
bool HeadquartersOverBattle::isShown() const {
    return HQManager::Instance().isShown() && m_Globe->isAutoRotating;
}
