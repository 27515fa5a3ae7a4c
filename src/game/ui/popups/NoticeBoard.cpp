/*
 * Shows the board with a given text, and empties the text when it hides the board.
 */
#include "game/ui/popups/NoticeBoard.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(NoticeBoard)

void NoticeBoard::Show(std::string_view text) {
    noticeText->SetText(text);
    SetActive(true);
}

void NoticeBoard::Hide() {
    noticeText->SetText({});
    SetActive(false);
}
