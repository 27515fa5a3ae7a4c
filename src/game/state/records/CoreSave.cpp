#include "game/state/records/CoreSave.h"

#include "game/core/MetaData.h"
#include "game/state/Guid.h"

CoreSave::CoreSave() : maxMana(MetaData::k_InitialMaxMana), uid(NewGuid()) {}
