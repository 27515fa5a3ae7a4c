#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Routine.h"

/// Feeds `GameData` from the built-in boot texts and the bundle "gamedata".
class TableLoader {
public:
    /// Only the first call of a run reads them.
    static void ParseBootTexts();
    /// Parses the loaded bundle and unloads it. False, with the reason in the log, when a sheet is missing or faulty.
    static bool ParseData();
    /// Fetches the texts again in the current language. When that fails the old texts stay; it completes either way.
    static void ReloadText(Callback onComplete);

private:
    static Routine ReloadTextCoro(Callback onComplete);
};
