/*
 * Opens the game's shared popups from a script and counts how they are answered. The kind picks
 * the popup, and the two callbacks handed to it bump counters that the asked.* values read back.
 * Nothing here sets the counters back to zero, so a script that asks twice has to compare with its
 * earlier reading.
 */
#include "game/core/StringUtils.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Value.h"

namespace {

int g_Confirmed = 0;
int g_Cancelled = 0;

void Ask(Playthrough& play, Arguments& arguments) {
    const std::string kind = arguments.TakeText("a kind of popup");
    const std::string message = ToGameText(arguments.TakeText("a text id"));
    const Callback confirm = [] { ++g_Confirmed; };
    const Callback cancel = [] { ++g_Cancelled; };
    GlobalUI& ui = GlobalUI::Instance();
    if (kind == "notice") {
        ui.ShowCommonNoticePopup(ToGameText("Error"), message, {}, confirm, cancel);
    } else if (kind == "question") {
        ui.ShowCommonYesNoPopup(ToGameText("Notice"), message, ToGameText("Retry"), confirm, cancel);
    } else if (kind == "message") {
        ui.popup()->OpenNormalPopup(message, NormalPopup::ButtonType::Double, confirm, cancel);
    } else if (kind == "loading") {
        // Takes the confirm callback alone, so a loading popup can never raise asked.cancelled; a
        // toast takes neither and leaves both counters as they were.
        ui.popup()->OpenLoadingPopup(message, 1, confirm);
    } else if (kind == "toast") {
        ui.ShowCommonToast(message, Assets::Get<Sprite>("Icon_Coin"));
    } else {
        throw Arguments::Misuse("there is no such kind of popup");
    }
    play.RunFrames();
}

const Command k_Ask("ask", "notice|question|message|loading|toast TEXT_ID",
                    "Opens a common popup; asked.confirmed and asked.cancelled count its answers.", &Ask);
const Value k_Confirmed("asked.confirmed", [] { return g_Confirmed; });
const Value k_Cancelled("asked.cancelled", [] { return g_Cancelled; });

}  // namespace
