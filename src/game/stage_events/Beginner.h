#pragma once

#include <string_view>

/// Whether the player is in the first city, has never travelled in time, and has yet to reach the stage that this
/// constant names. Side events keep away until then, so that the tutorial has the screen to itself.
bool IsBeginnerBeforeStage(std::string_view stageConstantID);
