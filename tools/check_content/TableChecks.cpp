// No table row points at nothing.

#include <set>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "tools/check_content/Check.h"

namespace {
/// Columns whose cells are ids of another sheet. A column's name also stands for its numbered forms.
struct Link {
    // One link can cover several sheets, their names separated by spaces. The target column is
    // "id" unless the entry gives a fourth value.
    std::string_view sheets, column, targetSheet, targetColumn = "id";
};

constexpr Link k_Links[] = {
    {"BuildingOrder Waves StageBoss Torvanax StagePowder StageHP DefeatDialogue Missions RateUs Dungeons", "cityID",
     "Cities"},
    {"BuildingOrder BuildingBoost Units", "buildingID", "Buildings"},
    {"StageBoss Torvanax", "monsterID", "Monsters"},
    {"Tutorial", "nextTutorialID", "Tutorial", "tutorialID"},
    {"Dialogue", "nextDialogueID", "Dialogue", "dialogueID"},
    {"DefeatDialogue", "dialogueID", "Dialogue", "dialogueID"},
    {"KaijuCards", "gradeID", "KaijuCardGrades"},
    {"KaijuCards KaijuCardEvolution", "activeSkillID", "ActiveSkills"},
    {"KaijuCardEvolution", "cardID", "KaijuCards", "cardID"},
    {"CardPack", "reward", "CardPackReward", "shopRewardID"},
    {"Shop", "cardPackID", "CardPack", "cardPackID"},
    {"Shop", "cardRewardID", "KaijuCards", "cardID"},
    {"Shop", "heroID", "Heros"},
    {"DungeonLevel", "dungeonID", "Dungeons", "dungeonID"},
    {"DungeonLevel", "costumeID", "Costumes", "costumeID"},
};

/// Stands for the row below; the content build has checked that there is one.
constexpr std::string_view k_NextRow = ">";

// Cuts trailing digits: in "monsterID2" the last character that is no digit is at index 8, so the
// first nine remain, "monsterID". For a name made of digits alone, find_last_not_of gives npos,
// adding 1 wraps to 0, and the result is empty.
std::string_view WithoutNumber(std::string_view column) {
    return column.substr(0, column.find_last_not_of("0123456789") + 1);
}

void CheckLink(const Content& content, Findings& findings, const Link& link) {
    // An empty cell and the next-row mark are accepted in every link. The set holds views into the
    // content's rows, which stay in place while the link is checked.
    std::set<std::string_view> accepted{"", k_NextRow};
    for (const TableRow& row : content.Rows(link.targetSheet)) accepted.insert(row[link.targetColumn]);

    for (const std::string_view sheet : SplitWords(link.sheets)) {
        for (const TableRow& row : content.Rows(sheet)) {
            for (const auto& [column, cell] : row.cells) {
                // The name without its number must equal the link's column exactly, so a longer
                // name that merely ends the same is not covered and needs a link of its own. The
                // finding shows the full column name, number included, to tell numbered cells of
                // one row apart.
                if (WithoutNumber(column) != link.column || accepted.contains(cell)) continue;
                findings.Add(row.location, fmt::format("{}: {} has no row \"{}\"", column, link.targetSheet, cell));
            }
        }
    }
}

// The links are independent of each other, and a sheet may point at itself, as Tutorial and
// Dialogue do for their next row.
const ContentCheck k_RowsPointAtRows([](const Content& content, Findings& findings) {
    for (const Link& link : k_Links) CheckLink(content, findings, link);
});
}  // namespace
