#include "benchmarks/TurningGlobe.h"

#include "engine/assets/Assets.h"
#include "engine/markup/Template.h"
#include "engine/render/Sphere.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Objects.h"

namespace {

/// Well above the idle spin, so that over the measured frames pins keep coming round and going behind.
constexpr float k_DegreesPerFrame = 0.5f;

struct Place {
    const char* name;
    const char* country;
    float latitude, longitude;
    /// The objects of the pin that its state shows, and what its state line says.
    std::vector<const char*> shown;
    const char* state;
};

/// The cities that the world map shows now and those coming next, so that the globe carries its full load of pins,
/// one in each state.
const Place k_Places[] = {
    {"Tokyo", "JP", 35.69f, 139.69f, {"attackEdge", "attackMark", "attackTarget"}, ""},
    {"London", "GB", 51.51f, -0.13f, {"openEdge", "openMark"}, ""},
    {"Paris", "FR", 48.86f, 2.35f, {"dispatchEdge", "cityCoinObject"}, ""},
    {"New York", "US", 40.71f, -74.01f, {"lockedEdge", "openLevelLock"}, "Lv 32"},
    {"Arizona", "US", 33.45f, -112.07f, {"lockedEdge", "openLevelLock"}, "Lv 25"},
    {"Sydney", "AU", -33.87f, 151.21f, {"lockedEdge", "openLevelLock"}, "Lv 18"},
};

}  // namespace

TurningGlobe::TurningGlobe(int width, int height)
    : m_Play(std::make_unique<Playthrough>(
          Playthrough::Options{.name = "hq", .shotFolder = "build/shots", .printsLog = false},
          Carried{.width = width, .height = height})) {
    m_Play->Do("start scene GlobeGallery with sprites");
    for (const Ref<Sphere>& sphere : World::FindAll<Sphere>()) m_Spheres.push_back(sphere.Get());

    SceneObject& canvas = Objects::Find({"pins"});
    const Asset<Template> look = Assets::Get<Template>("CityPinLook");
    for (const Place& place : k_Places) {
        const Ref<SceneObject> pin = Instantiate(look, &canvas);
        pin->FindDescendant("cityNameText")->Get<Text>()->SetText(place.name);
        pin->FindDescendant("cityStateText")->Get<Text>()->SetText(place.state);
        pin->FindDescendant("cityCoinText")->Get<Text>()->SetText("40.00 K");
        pin->FindDescendant("flagImage")->Get<Image>()->SetSprite(Assets::Get<Sprite>(place.country));
        for (const char* part : place.shown) pin->FindDescendant(part)->SetActive(true);
        m_Pins.push_back({place.latitude, place.longitude, Widget::Of(*pin)});
    }
    PlacePins();
    m_Play->RunFrames();
}

void TurningGlobe::Step() {
    for (Sphere* sphere : m_Spheres) sphere->spin += k_DegreesPerFrame;
    PlacePins();
    m_Play->RunFrames();
}

void TurningGlobe::PlacePins() {
    const Sphere& earth = *m_Spheres.front();
    for (Pin& pin : m_Pins) {
        const Vec3 place = earth.PointAt(pin.latitude, pin.longitude);
        pin.widget->SetAt(Vec2(place) * k_PixelsPerUnit);
        pin.widget->Object().SetActive(place.z > 0);
    }
}
