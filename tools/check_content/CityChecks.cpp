// Every city that can be played has what its battle takes for granted: a scene with a controller and a site for each
// building of its order, a camera view for each count of buildings, routes for its visitors, and monsters that can be
// drawn, named and carded: each has a card to collect, with its face, its name in every language and, at four stars,
// its cut-in. A fault names the city, and the row of "Cities" that it came from.

#include <set>

#include <fmt/format.h>

#include "engine/markup/Markup.h"
#include "engine/markup/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/battle/spawn/EnemyLoader.h"
#include "game/core/MetaData.h"
#include "game/stage_events/camera/CameraPresetConfig.h"
#include "game/stage_events/survivors/Survivor.h"
#include "game/stage_events/survivors/SurvivorManager.h"
#include "game/stage_events/ufo/UFOSpawner.h"
#include "game/tables/GameData.h"
#include "tools/check_content/Check.h"

namespace {

/// Collects the faults of one city, each with the city's name in front.
class CityFaults {
public:
    CityFaults(Findings& findings, std::string location, std::string cityID)
        : m_Findings(findings), m_Location(std::move(location)), m_CityID(std::move(cityID)) {}

    // Records the fault and returns, so it does not stop the caller: code that goes on to use what
    // was missing must test for it again or leave by itself.
    template <class... Arguments>
    void Require(bool holds, fmt::format_string<Arguments...> complaint, Arguments&&... arguments) {
        if (holds) return;
        // The inner format fills in the complaint and the outer one adds the city, as in "Rome:
        // its scene is empty".
        m_Findings.Add(m_Location,
                       fmt::format("{}: {}", m_CityID, fmt::format(complaint, std::forward<Arguments>(arguments)...)));
    }

private:
    // Held by reference, so the Findings must outlive this object.
    Findings& m_Findings;
    std::string m_Location, m_CityID;
};

// Gives the "file:line" of the first row with this ID, or the bare table file when no row has it,
// so that a fault always has a place to point to.
std::string RowOf(const Content& content, std::string_view cityID) {
    for (const TableRow& row : content.Rows(MetaData::k_GameDataAssetName_Cities)) {
        if (row["id"] == cityID) return row.location;
    }
    return "content/tables/Cities.tsv";
}

bool HasSprite(std::string_view name) {
    return static_cast<bool>(Assets::Find<Sprite>(name));
}

// An ID that is not among the texts counts as untranslated, and a single empty language is enough
// to fail.
bool IsWhollyTranslated(const Content& content, std::string_view textID) {
    const auto text = content.texts.find(textID);
    return text != content.texts.end() &&
           std::ranges::none_of(text->second.translations, [](const std::string& words) { return words.empty(); });
}

void CheckBuildings(CityFaults& faults, const CityData& city, SceneObject& scene) {
    const auto controllers = scene.GetAllInChildren<BuildingController>(Search::All);
    // Controllers are matched to the order by the names of their objects, which must equal the
    // building IDs exactly.
    for (const std::string& id : city.buildingOrderList) {
        const auto found = std::ranges::find_if(
            controllers, [&](const auto& controller) { return controller->Object().Name() == id; });
        if (found == controllers.end()) {
            faults.Require(false, "the building \"{}\" of its order has no controller in its scene", id);
            // Nothing below can be tested without a controller, so the loop moves on to the next
            // ID.
            continue;
        }
        const BuildingController& controller = **found;
        const auto site = controller.Object().GetInChildren<SpriteRenderer>(Search::All);
        faults.Require(site && site->sprite && controller.planSprite && controller.buildingGradeSprites.size() == 3,
                       "the building \"{}\" needs a site, a plan and a picture for each grade", id);
        // Only buildings that send out units need a route, and two points are the least that make
        // one segment.
        if (const auto unit = controller.Object().Get<BuildingControllerUnit>()) {
            faults.Require(unit->pathInfoList.size() >= 2, "the building \"{}\" has no route for its units", id);
        }
    }
    const auto views = scene.GetInChildren<CameraPresetConfig>(Search::All);
    // The extra view is for the city before anything is built: five buildings need six views, for
    // counts of 0 to 5.
    faults.Require(views && views->presets.size() == city.buildingOrderList.size() + 1,
                   "it needs a camera view for each count of buildings, {} in all", city.buildingOrderList.size() + 1);
}

void CheckVisitors(CityFaults& faults, SceneObject& scene) {
    const auto survivors = scene.GetInChildren<SurvivorManager>(Search::All);
    // The Survivor is looked for below the manager's own object, so one elsewhere in the scene
    // does not count.
    faults.Require(survivors && survivors->Object().GetInChildren<Survivor>(Search::All),
                   "its scene needs survivors with their routes");
    const auto ufo = scene.GetInChildren<UFOSpawner>(Search::All);
    faults.Require(ufo && !ufo->boundary.IsEmpty(), "its scene needs a UFO with a box to fly in");
}

// Builds the scene for real, lets the two checks search it and discards it again. A missing or
// empty scene is reported and ends the check, as there is nothing to search.
void CheckScene(CityFaults& faults, const std::string& cityID, const CityData& city) {
    const auto sceneFile = Assets::Find<SceneFile>(cityID);
    if (!sceneFile) return faults.Require(false, "it has no scene named \"{}\"", cityID);
    const std::vector<SceneObject*> roots = Markup::Build(*sceneFile);
    if (roots.empty()) return faults.Require(false, "its scene is empty");
    // The roots of a scene share no parent, so they are gathered under the first for the search.
    SceneObject& holder = *roots.front();
    for (SceneObject* root : roots) {
        // The first root is left out because it cannot become its own parent.
        if (root != &holder) root->SetParent(&holder);
    }
    CheckBuildings(faults, city, holder);
    CheckVisitors(faults, holder);
    // One call is enough, as the other roots are below the holder by now.
    Markup::Discard(holder);
}

// The cards are not keyed by species, so this walks them and returns the first match. The pointer
// belongs to GameData; null means that the species has no card.
const KaijuCardData* CardOf(std::string_view species) {
    for (const auto& [id, card] : GameData::Instance().kaijuCards) {
        if (card->monsterType == species) return card.get();
    }
    return nullptr;
}

void CheckCard(const Content& content, CityFaults& faults, const std::string& species) {
    const KaijuCardData* card = CardOf(species);
    if (!card) return faults.Require(false, "the monster \"{}\" has no row in \"KaijuCards\"", species);
    // Pairs each picture with its name, the card's own first and then one pair for each evolution:
    // a card with two evolutions has three faces to check.
    std::vector<std::pair<std::string, std::string>> faces{{card->cardID, card->nameTextID}};
    for (const auto& step : card->evolutionList) faces.emplace_back(step->evolutionID, step->nameTextID);
    for (const auto& [face, name] : faces) {
        faults.Require(HasSprite(face), "the card \"{}\" has no face \"{}\"", card->cardID, face);
        faults.Require(IsWhollyTranslated(content, name), "the card \"{}\" needs \"{}\" in all languages", card->cardID,
                       name);
    }
    const auto grade = GameData::Instance().kaijuCardGrades.GetOrDefault(card->gradeID);
    // A card whose grade is unknown passes here, and so does any grade without exactly four stars.
    // The null test must stay in front of the read of `star`.
    faults.Require(!grade || grade->star != 4 || HasSprite(species + MetaData::k_CardCutInSuffix),
                   "the four-star card \"{}\" has no cut-in \"{}{}\"", card->cardID, species,
                   MetaData::k_CardCutInSuffix);
}

void CheckMonster(const Content& content, CityFaults& faults, const std::string& id) {
    const auto monster = GameData::Instance().monsters.GetOrDefault(id);
    if (!monster) return;  // The table rules report a missing row.
    // Cuts the ID at its first underscore: "Gorn_02" gives "Gorn". Without an underscore, find
    // returns npos and substr keeps the whole ID.
    const std::string species = id.substr(0, id.find('_'));
    const auto bundle = content.bundles.find(EnemyLoader::BundleOf(id));
    // Searches the monster's own bundle and not the mounted packs, so a rig or body that lies in
    // another bundle does not count. The rig is named by species and shared by its variants; the
    // body is named by the full ID.
    faults.Require(bundle != content.bundles.end() && bundle->second->Find<Template>(species + "Rig") &&
                       bundle->second->Find<Template>(id),
                   "the monster \"{}\" needs its rig and its body in the bundle \"{}\"", id, EnemyLoader::BundleOf(id));
    for (const std::string& sprite :
         {species + "_Icon", species + "_Icon_Circle", species + "_TitleUI", "Card_" + species}) {
        faults.Require(HasSprite(sprite), "the monster \"{}\" has no sprite \"{}\"", id, sprite);
    }
    faults.Require(IsWhollyTranslated(content, monster->nameTextID),
                   "the monster \"{}\" needs its name in all languages", id);
    CheckCard(content, faults, species);
}

// The lists may name the same monster several times; the set makes sure that it is checked once
// for each city.
void CheckMonsters(const Content& content, CityFaults& faults, const CityData& city) {
    std::set<std::string> ids(city.bossMonsterIDList.begin(), city.bossMonsterIDList.end());
    ids.insert(city.torvanaxIDList.begin(), city.torvanaxIDList.end());
    ids.insert(city.previewMonsterIDList.begin(), city.previewMonsterIDList.end());
    for (const auto& wave : city.wavesList) ids.insert(wave.begin(), wave.end());
    for (const std::string& id : ids) CheckMonster(content, faults, id);
}

// Relies on every pack being mounted, because the sprites and scenes of all cities are looked up
// through Assets.
const ContentCheck k_EveryCityIsWhole([](const Content& content, Findings& findings) {
    if (!GameData::Instance().isLoaded()) return;
    for (const auto& [id, city] : GameData::Instance().cities) {
        // Cities that are switched off are skipped, and so is the one with the ID k_CityID_Rio,
        // whatever its `use` says.
        if (!city->use || id == MetaData::k_CityID_Rio) continue;
        CityFaults faults(findings, RowOf(content, id), id);
        faults.Require(
            IsWhollyTranslated(content, city->nameTextID) && IsWhollyTranslated(content, city->countryNameTextId),
            "its name and its country's need all languages");
        // A scene that throws while it is built becomes a finding at the city's row, and the
        // monsters are still checked.
        findings.Attempt(RowOf(content, id), [&] { CheckScene(faults, id, *city); });
        CheckMonsters(content, faults, *city);
    }
});

}  // namespace
