#include "game/shop/screen/InGameShopPanel.h"

#include "engine/animation/Animator.h"
#include "game/app/ApplicationManager.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(InGameShopPanel)

void InGameShopPanel::OpenPanel() {
    // A panel still closing starts over, so that its clip does not hide it under the player's eyes.
    if (IsActive()) SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &InGameShopPanel::ClosePanel});
    ApplicationManager::Instance().SetBackKeyEvent({this, &InGameShopPanel::ClosePanel});
    SetActive(true);
}

void InGameShopPanel::ClosePanel() {
    animator->SetTrigger(MetaData::k_Hash_Active);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &InGameShopPanel::ClosePanel});
}
