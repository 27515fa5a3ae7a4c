/*
 * Starts a record with the initial mana cap and a newly generated id.
 */
#include "game/state/records/CoreSave.h"

#include "engine/os/Device.h"
#include "game/core/MetaData.h"

CoreSave::CoreSave() : maxMana(MetaData::k_InitialMaxMana), uid(Device::NewGuid()) {}
