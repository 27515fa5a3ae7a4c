// A step whose target is missing never completes, and nothing is saved while it waits.

#include <set>

#include "engine/animation/Animator.h"
#include "game/tables/GameData.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/TutorialButton.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/TutorialExecuter.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/check_content/Check.h"

namespace {

using Parameter = TutorialCommand::Parameter;

/// Calls `visit(location, kind, text)` for each parameter of each step whose command is known.
void ForEachParameter(const Content& content, const auto& visit) {
    for (const TableRow& row : content.Rows("Tutorial")) {
        // Find gives null for an unknown command, and the loop then does not run at all. Such a
        // row is reported by k_Steps, so callers of this function need not handle it.
        const TutorialCommand* command = TutorialCommand::Find(row["actionType"]);
        for (size_t index = 0; command && index < command->parameters.size(); ++index) {
            visit(row.location, command->parameters[index], row[fmt::format("param{}", index)]);
        }
    }
}

// Follows the chain from one line to the next and accepts it if it ends and has no "Small" line on
// the way. An id without a row ends the chain, but the very first id must have one.
bool IsDialogueForAStep(std::string_view id) {
    const auto& dialogues = GameData::Instance().dialogues;
    auto line = dialogues.GetOrDefault(id);
    if (!line) return false;
    // The counter stops a loop. Among three dialogues, A to B to A uses up its three turns and
    // still holds a line, so the result is false. A straight chain of three also takes three
    // turns, but ends with none.
    for (size_t left = dialogues.size(); line && left > 0; --left) {
        if (line->dialogueType == "Small") return false;
        line = dialogues.GetOrDefault(line->nextDialogueID);
    }
    return !line;
}

/// What the text should have been, or nothing when it is right.
std::string_view Expectation(const Content& content, Parameter kind, std::string_view text) {
    const GameData& tables = GameData::Instance();
    const auto unless = [](bool holds, std::string_view expected) { return holds ? std::string_view() : expected; };
    switch (kind) {
        case Parameter::None: return unless(text.empty(), "an empty cell");
        case Parameter::Count: return unless(Parse<int>(text) > 0, "a count above 0");
        case Parameter::Amount: return unless(Parse<double>(text) > 0, "an amount above 0");
        // ParseFlag is run for its exception alone. This case expects nothing in its result, so a
        // bad flag shows only as something thrown, which the Attempt in k_Steps turns into a
        // finding.
        case Parameter::Flag: return TutorialCommand::ParseFlag(text), std::string_view();
        case Parameter::Text: return unless(content.texts.contains(text), "a text id");
        case Parameter::OptionalText: return unless(text.empty() || content.texts.contains(text), "a text id");
        case Parameter::Dialogue: return unless(IsDialogueForAStep(text), "a chain of big dialogue boxes");
        case Parameter::Building: return unless(tables.buildings.contains(text), "a building");
        case Parameter::Mission: return unless(tables.missions.contains(text), "a mission");
        case Parameter::City: return unless(tables.cities.contains(text), "a city");
        case Parameter::Button: return unless(EnumFromName<TutorialButtonID>(text).has_value(), "a button id");
        case Parameter::Executer: return unless(EnumFromName<TutorialExecuterID>(text).has_value(), "an executer id");
    }
    // Reached by a kind that has no case above, which then counts as right. A new kind of
    // parameter therefore needs a case here to be checked.
    return {};
}

// Walks from a triggered step to the last one, then looks at the save flag of that last step
// alone. The findings go to the row that starts the chain, not to the one where it goes wrong.
void CheckChain(const TableRow& first, Findings& findings) {
    const auto& steps = GameData::Instance().tutorials;
    const std::string_view rootID = first["tutorialID"];
    auto step = steps.at(rootID);
    // The chain ends at a step whose next id has no row. With three steps, a straight chain moves
    // on twice, whereas a loop uses up its three moves and is reported on the fourth try.
    for (size_t left = steps.size(); steps.contains(step->nextTutorialID); step = steps.at(step->nextTutorialID)) {
        if (left-- == 0) return findings.Add(first.location, "the chain never ends");
    }
    // The first tutorial is the exception: its last step must not save, while that of any other
    // chain must.
    const bool mustSave = rootID != MetaData::k_TutorialID_First;
    if (step->save != mustSave) {
        findings.Add(first.location,
                     mustSave ? "the chain must end on a step that saves" : "the opening must not save");
    }
}

const ContentCheck k_Steps([](const Content& content, Findings& findings) {
    for (const TableRow& row : content.Rows("Tutorial")) {
        if (!TutorialCommand::Find(row["actionType"])) {
            findings.Add(row.location, fmt::format("there is no tutorial command \"{}\"", row["actionType"]));
        }
        // Only a row with a trigger starts a chain, so steps in the middle are not taken for
        // beginnings. The Attempt reports a failed lookup at this row and lets the next ones go
        // on.
        if (!row["triggerKey"].empty()) findings.Attempt(row.location, [&] { CheckChain(row, findings); });
    }
    ForEachParameter(content, [&](const std::string& location, Parameter kind, std::string_view text) {
        // The Attempt wraps a single parameter, so text that cannot be parsed does not keep the
        // step's other parameters from being checked.
        findings.Attempt(location, [&] {
            const std::string_view expected = Expectation(content, kind, text);
            if (!expected.empty()) findings.Add(location, fmt::format("\"{}\" is not {}", text, expected));
        });
    });
});

// The object's own location goes unused: a missing target is reported at the tutorial row that
// asks for it. This is done for each object with a filled manager, so each of them has to offer
// what all the steps need.
const ObjectCheck k_Targets([](const Content& content, Findings& findings, const std::string&, SceneObject& object) {
    const auto manager = object.Get<TutorialManager>();
    // Only a scene knows the buttons and executers; the template alone has none.
    if (!manager || manager->tutorialIndicatorInfoList.empty()) return;
    std::set<std::string_view> buttons, executers;
    for (const auto& info : manager->tutorialIndicatorInfoList) {
        // An entry without a button adds nothing to the set, so a step that needs that button is
        // still reported.
        if (info.button) buttons.insert(EnumName(info.button->buttonID));
    }
    // Executers are found by searching below the manager, whereas buttons count only if its list
    // names them.
    for (const auto& executer : object.GetAllInChildren<TutorialExecuter>(Search::All)) {
        executers.insert(EnumName(executer->activatorID));
    }
    ForEachParameter(content, [&](const std::string& location, Parameter kind, std::string_view id) {
        // The other kinds of parameter are left alone here, as they do not depend on a scene.
        if (kind == Parameter::Button && !buttons.contains(id)) {
            findings.Add(location, fmt::format("the tutorial manager lists no button \"{}\"", id));
        } else if (kind == Parameter::Executer && !executers.contains(id)) {
            findings.Add(location, fmt::format("there is no executer \"{}\" below the tutorial manager", id));
        }
    });
});

const ObjectCheck k_Boxes([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const auto box = object.Get<Dialogue>();
    // A box without an animator or an animation is passed over here, and there would be no states
    // to look at.
    if (!box || !box->animator || !box->animator->animation) return;
    const Animation& animation = *box->animator->animation;
    const int state = animation.FindState(MetaData::k_Hash_Disappear);
    // FindState gives a negative number when there is no such state, so this is tested before it
    // is used as an index. The event must occur exactly once: no call and two calls are both
    // faults.
    if (state < 0 || std::ranges::count(animation.states[state].clip.events, "AnimEvent_DisappearComplete",
                                        &ClipEvent::action) != 1) {
        findings.Add(location, "a dialogue box needs a Disappear state that calls AnimEvent_DisappearComplete");
    }
});

const ContentCheck k_Lines([](const Content& content, Findings& findings) {
    for (const TableRow& row : content.Rows("Dialogue")) {
        const auto line = GameData::Instance().dialogues.at(row["dialogueID"]);
        // Zero counts as not closing by itself, just like a negative time. Lines of the other
        // types may have either.
        if (line->dialogueType == "Small" && line->autoCloseSec <= 0) {
            findings.Add(row.location, "the small box takes no taps, so its line must close by itself");
        }
    }
});

}  // namespace
