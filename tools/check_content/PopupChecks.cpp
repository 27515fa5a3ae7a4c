// The battle's popups can show whatever the tables may hand them.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/shop/login/LoginBonusPopup.h"
#include "game/shop/missions/MissionPopupItem.h"
#include "game/state/records/LoginBonusSave.h"
#include "game/tables/SpriteDictionary.h"
#include "tools/check_content/Check.h"

namespace {

// An empty cell asks for no icon and passes. Icons are looked up in the dictionary the caller
// hands over, so a key has to be in the one that this very popup uses.
void RequireIcons(const std::vector<TableRow>& rows, std::string_view column, const SpriteDictionary& icons,
                  Findings& findings) {
    for (const TableRow& row : rows) {
        const std::string_view key = row[column];
        if (!key.empty() && !icons.GetSprite(key)) findings.Add(row.location, fmt::format("\"{}\" has no icon", key));
    }
}

void InspectLoginBonus(const LoginBonusPopup& popup, const std::string& location, Findings& findings) {
    if (popup.cancelButton) findings.Add(location, "a cancel button would let the back key skip the login bonus");
    if (popup.stampItems.size() != LoginBonusSave::k_StampCount) findings.Add(location, "the stamp card has ten days");

    // A slot's rotation and its clockwise offset must cancel out, give or take one degree. At 60
    // degrees a slot, slot 2 adds 120, so a rotation of -120 gives 0 and one of 240 gives 360,
    // which also leaves 0. Using remainder instead of fmod matters for small errors: 359.5 becomes
    // -0.5 and passes.
    for (float degrees = 0; const auto& slot : popup.slotImages) {
        if (std::abs(std::remainder(slot->Object().Rotation() + degrees, 360.0f)) > 1) {
            findings.Add(location, "slot n of the wheel must lie n x 60 degrees clockwise from the pointer");
        }
        degrees += LoginBonusPopup::k_DegreesPerSlot;
    }

    const auto reportsEnd = [](const auto& state) {
        return std::ranges::count(state.clip.events, "AnimEvent_Complete", &ClipEvent::action) > 0;
    };
    // This counts states, not events, so a clip that calls it twice still counts as one state. No
    // such state and two of them are both faults.
    if (std::ranges::count_if(popup.wheelAnimator->animation->states, reportsEnd) != 1) {
        findings.Add(location, "the wheel's spin, and no other of its clips, must call AnimEvent_Complete");
    }
}

// Runs for each object the markup walk builds, and GetPointer gives null for those without the
// component. The tables are gone through again for each popup found, which adds no duplicate lines
// because findings are a set.
const ObjectCheck k_Popups([](const Content& content, Findings& findings, const std::string& location,
                              SceneObject& object) {
    if (const auto* popup = object.GetPointer<LoginBonusPopup>()) {
        InspectLoginBonus(*popup, location, findings);
        RequireIcons(content.Rows("LoginBonus"), "rewardType", *popup->prizeSprites, findings);
        RequireIcons(content.Rows("LoginStamp"), "rewardType", *popup->prizeSprites, findings);
    }
    if (const auto* row = object.GetPointer<MissionPopupItem>()) {
        RequireIcons(content.Rows("Missions"), "triggerType", *row->icons, findings);
    }
});

// These names come from the tables alone, so they are checked once and not for each object. The
// sprite is looked up in the bundle itself, whatever happens to be mounted.
const ContentCheck k_Emblems([](const Content& content, Findings& findings) {
    const auto require = [&](const TableRow& row, const std::string& name) {
        if (!content.bundles.at("sprites")->Find<Sprite>(name)) {
            findings.Add(row.location, fmt::format(R"(the bundle "sprites" has no "{}")", name));
        }
    };
    // A value of "x" asks for the sprite "BuffTarget_x". Here the cell must be filled, as an empty
    // one would ask for "BuffTarget_", while either target of a card may be left empty.
    for (const TableRow& row : content.Rows("Buildings")) require(row, fmt::format("BuffTarget_{}", row["buffTarget"]));
    for (const TableRow& row : content.Rows("KaijuCards")) {
        for (const char* column : {"applyTarget", "applyTarget2"}) {
            if (!row[column].empty()) require(row, fmt::format("BuffTarget_{}", row[column]));
        }
    }
    // The country code is the sprite's whole name, with no prefix.
    for (const TableRow& row : content.Rows("Cities")) require(row, std::string(row["countryCode"]));
});

}  // namespace
