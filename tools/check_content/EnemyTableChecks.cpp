// Every monster that a table sends into battle has a row, and a body that its loader can use.

#include "engine/animation/Animator.h"
#include "engine/markup/Markup.h"
#include "engine/markup/Template.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/HitArea.h"
#include "game/battle/spawn/WaveLoader.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"
#include "game/ui/sorting/SortingOrderOnceChild.h"
#include "tools/check_content/Check.h"

namespace {

/// Empty when the body will do. `waveSize` is 0 for a giant.
std::string_view FaultOfBody(const SceneObject& body, size_t waveSize) {
    // The Animator may sit anywhere below the body, while the EnemyColorChanger is looked up on
    // the body itself. The test for an animation must come first, because the last line of this
    // function reads the animation's states.
    const auto animator = body.GetInChildren<Animator>(Search::All);
    if (!body.Get<EnemyColorChanger>() || !animator || !animator->animation) return "is no enemy body";
    if (waveSize == 0) {
        const auto hitArea = body.Get<HitArea>();
        // An empty list has to be ruled out by itself: none_of is true for it, so a HitArea
        // without boxes would pass. One empty box among good ones is enough to fail.
        const bool canBeHit =
            hitArea && !hitArea->areas.empty() && std::ranges::none_of(hitArea->areas, &Rect::IsEmpty);
        return canBeHit ? "" : "needs a HitArea with boxes";
    }
    if (!body.Get<SortingOrderOnceChild>()) return "needs a SortingOrderOnceChild";
    // The bodies are counted only once the last one stands.
    const float placing = WaveLoader::k_Period * static_cast<float>(waveSize + 1);
    // The first state's clip must outlast the placing of the whole wave. For a wave of three,
    // waveSize + 1 makes that four periods, and a clip of exactly four periods is still a fault.
    return animator->animation->states.front().clip.length > placing ? "" : "has appeared before its wave is in place";
}

// Tests the rows first, then the template, then the built body, and returns the first fault met,
// or an empty view when there is none.
std::string_view FaultOf(const Content& content, const std::string& id, const std::string& bundle, size_t waveSize) {
    const auto& monsters = GameData::Instance().monsters;
    // For an id such as "a_b_2" both "a_b_2" and "a" need a row. Without an underscore, find gives
    // npos, substr returns the whole id, and both tests ask for the same row.
    if (!monsters.contains(id) || !monsters.contains(id.substr(0, id.find('_')))) {
        return "needs a row in Monsters, and so does its id up to the first \"_\"";
    }
    const auto pack = content.bundles.find(bundle);
    const auto model = pack == content.bundles.end() ? nullptr : pack->second->Find<Template>(id);
    if (!model) return "has no template in its bundle";

    Markup::Inspection inspection;
    SceneObject& body = Markup::Build(*model, nullptr, &inspection);
    const std::string_view fault = FaultOfBody(body, waveSize);
    // The body is discarded after its last use. The fault outlives it because FaultOfBody returns
    // views of string literals, not of anything the body owns.
    Markup::Discard(body);
    return fault;
}

const ContentCheck k_Check([](const Content& content, Findings& findings) {
    for (const std::string_view sheet : {"Waves", "StageBoss", "Torvanax", "Dungeons"}) {
        for (const TableRow& row : content.Rows(sheet)) {
            std::vector<std::string> ids;
            // The ids are gathered before any is checked, since the number of filled cells is the
            // wave size. Duplicates count too: cells "a", "a" and "b" make a wave of three for
            // each of them.
            for (const auto& [column, cell] : row.cells) {
                if (column.starts_with("monster") && !cell.empty()) ids.push_back(cell);
            }
            for (const std::string& id : ids) {
                const std::string bundle = sheet == "Dungeons" ? ToLower(id) : EnemyLoader::BundleOf(id);
                const std::string_view fault = FaultOf(content, id, bundle, sheet == "Waves" ? ids.size() : 0);
                if (!fault.empty()) findings.Add(row.location, fmt::format("the monster \"{}\" {}", id, fault));
            }
        }
    }
});

}  // namespace
