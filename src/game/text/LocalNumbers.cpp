/*
 * Writes a percentage by joining the formatted number, the language's spacing and '%'.
 */
#include "game/text/LocalNumbers.h"

#include "game/core/TextFormat.h"

std::string LocalNumbers::Percent(double value, int decimals) {
    return FormatNumber(value, decimals) + std::string(NumberMarks::Current().beforePercent) + '%';
}
