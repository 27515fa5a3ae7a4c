/*
 * Compares the free space at the data folder with the minimum for a save and opens a one-button
 * popup when there is less.
 */
#include "game/app/NativeManager.h"

#include "engine/os/Device.h"
#include "game/app/GameBase.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(NativeManager)

bool NativeManager::CheckEnoughSaveSpace(Callback then) {
    // The shift divides by 1,048,576 and rounds down: one byte short of 100 MB counts as 99.
    const std::uint64_t freeMegabytes = Device::FreeBytes(Services::Instance().dataFolder) >> 20;
    if (freeMegabytes >= MetaData::k_AvailableMinSpace_Save) return true;
    ShowNotEnoughSpace(std::move(then));
    return false;
}

void NativeManager::ShowNotEnoughSpace(Callback then) {
    GlobalUI::Instance().popup()->OpenNormalPopup(GameData::Instance().GetText("NotEnoughSpace"),
                                                  NormalPopup::ButtonType::Single, std::move(then));
}
