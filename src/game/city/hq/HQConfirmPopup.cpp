#include "game/city/hq/HQConfirmPopup.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(HQConfirmPopup)

namespace {
bool ParseFlag(std::string_view text) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", text));
}
}  // namespace

void HQConfirmPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    const std::vector<std::string>& parameters = popupInfo.paramArray;
    titleText->SetText(parameters.at(0));
    descriptionText->SetText(parameters.at(1));
    buttonText->SetText(parameters.at(2));
    coinIcon->SetActive(ParseFlag(parameters.at(3)));
    // A price that cannot be paid looks so, and its tap still leads to where more can be had.
    if (okButton) okButton->SetDimmed(parameters.size() > 4 && ParseFlag(parameters[4]));
    // The icon and the price share a row, which must be placed before this frame is drawn.
    Widget::Of(*coinIcon->Parent())->RebuildLayout();
}
