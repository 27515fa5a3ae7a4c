/*
 * Builds the JSON of an ended ad from the sender's fields plus the player's progress at the time
 * of the call.
 */
#include "game/telemetry/records/AdViewLog.h"

// An empty rewardarray is sent as null, not as an empty list.
JsonLine AdViewLog::ToJson() const {
    return JsonLine()
        .Add("adinfo", adinfo)
        .Add("adviewendtype", adviewendtype)
        .Add("placementname", placementname)
        .Add("placementid", placementid)
        .Add("recordtime", recordtime)
        .Add("rewardarray", rewardarray.empty() ? std::nullopt : std::optional(rewardarray))
        .Add("userlevel", UserLevel())
        .Add("fieldid", FieldID())
        .Add("subfieldid", SubFieldID())
        .Add("levelresetcnt", LevelResetCount())
        .Add("ostype", k_OsType);
}
