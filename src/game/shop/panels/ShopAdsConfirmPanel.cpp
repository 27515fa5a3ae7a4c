/*
 * Asks for the network time before opening, then moves that time on by itself, a second at a time.
 * On every frame UpdateUI compares it with the expiry in the save and chooses between the free
 * pack, the ad and the ad's cool-down. OnClick acts on that choice: it hands the pack to the
 * purchase handler or shows an ad, and a finished ad moves the saved expiry closer. The wait
 * itself lives in the save, so closing the panel loses nothing of it.
 */
#include "game/shop/panels/ShopAdsConfirmPanel.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/InGameManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/shop/Shop.h"
#include "game/shop/screen/ShopLoader.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopAdsConfirmPanel)

namespace {
// 90 seconds read 01:30, or 00:01:30 with hours.
std::string ClockText(TimeSpan span, bool withHours) {
    if (!withHours) return Format("{0:00}:{1:00}", span.minutes(), span.seconds());
    return Format("{0:00}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
}
}  // namespace

void ShopAdsConfirmPanel::Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                               Handler<const ShopData&> onClickInfoButton, const std::string& /*costText*/) {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The product is held by reference until the answer comes, so it must outlive the request.
    // Without a time the panel closes, because neither the wait nor the cool-down can be judged.
    TimeUtils::TryGetNetworkUtcTimeAsync(
        {this, [this, &product, onPurchase, onClickInfoButton](std::optional<DateTime> now) {
             GlobalUI::Instance().HideCommonLoadingUI();
             if (!now) {
                 ClosePanel();
                 GlobalUI::Instance().ShowCommonNetworkErrorPopup();
                 return;
             }
             Open(product, onPurchase, onClickInfoButton, *now);
         }});
}

void ShopAdsConfirmPanel::Open(const ShopData& product, Handler<const ShopData&> onPurchase,
                               Handler<const ShopData&> onClickInfo, DateTime now) {
    m_ServerTime = now;
    // Reopening without this would leave two repeating calls, and the clock would run at double
    // speed.
    CancelCalls("UpdateServerTime");
    CallRepeating(1, 1, {this, &ShopAdsConfirmPanel::UpdateServerTime}, "UpdateServerTime");
    OpenPanel();
    m_Product = &product;
    m_OnClickInfo = std::move(onClickInfo);
    packImage->SetSprite(GlobalUI::Instance().GetSprite_Card(product.cardPackID));
    m_AdsSubtractHour = GameData::ConstantInt(MetaData::k_ConstantID_FreeCardPackAdsSubtractHour);
    // How much sooner the ad brings the pack; the button's arrow says that it is taken off the wait.
    packCostText->SetText(std::to_string(m_AdsSubtractHour) + ToGameText("Hour"));
    freeButton->SetActive(false);
    m_DoFree = false;
    // The cover goes on here and in OnAdWatched; UpdateUI only takes it off.
    adsDelay->SetActive(!Save().shop().free.canSubtrackTime(m_ServerTime));
    if (infoButton) infoButton->SetActive(true);
    m_OnPurchase = std::move(onPurchase);
    // Set once all that UpdateUI and OnClick read is in place.
    m_Initialized = true;
    UpdateUI();
}

void ShopAdsConfirmPanel::ClosePanel() {
    // The clock stands still from here on, until Open sets it to a fresh network time.
    CancelCalls("UpdateServerTime");
    ShopConfirmPanel::ClosePanel();
}

void ShopAdsConfirmPanel::UpdateServerTime() {
    m_ServerTime = m_ServerTime.AddSeconds(1);
}

void ShopAdsConfirmPanel::OnFrame() {
    UpdateUI();
}

void ShopAdsConfirmPanel::UpdateUI() {
    // Frames can come before Open has given the panel a product.
    if (!m_Product || !m_Initialized) return;
    FreeShopSave& free = Save().shop().free;
    const int count = free.GetCurrentPurchaseCnt(m_ServerTime);
    const int max = GameData::ConstantInt(MetaData::k_ConstantID_FreeCardPackDayPurchaseMax);
    packNameText->SetText(ToGameText(m_Product->nameTextID) + Format(" [{0}/{1}]", count, max));
    const DateTime expiry = Save().GetExpireTime(m_Product->productID);
    // Not later than now: the free pack shows in the frame in which its wait ends.
    if (expiry <= m_ServerTime && free.canPurchase(m_ServerTime)) {
        packDescText->SetText(ToGameText(m_Product->descriptionTextID));
        adsDelay->SetActive(false);
        freeButton->SetActive(true);
        m_DoFree = true;
        return;
    }
    m_DoFree = false;
    if (free.canSubtrackTime(m_ServerTime)) {
        adsDelay->SetActive(false);
    } else {
        // The cool-down runs on its own expiry, apart from the pack's, and shows hours only while
        // at least one is left.
        const TimeSpan coolDown = free.expiretime - m_ServerTime;
        adsDelayText->SetText(ToGameText("CardPackName_SupplyAds_CoolingTime1") + "\n" +
                              ClockText(coolDown, coolDown.hours() > 0));
    }
    freeButton->SetActive(false);
    // Negative when the expiry has passed but canPurchase still refuses. The plain description
    // then stands in place of a clock.
    const TimeSpan wait = expiry - m_ServerTime;
    if (free.GetExpireType(m_ServerTime) == FreeShopSave::eExpireType::kPurchased) {
        packDescText->SetText(
            FormatGameText("CardPackName_SupplyAds_Description2",
                           GameData::Constant(MetaData::k_ConstantID_FreeCardPackDayPurchaseDelay) / 60));
    } else if (wait.ticks < 0) {
        packDescText->SetText(ToGameText(m_Product->descriptionTextID));
    } else {
        // The count is of packs already taken, so the text names the next one: after 1 it says 2.
        packDescText->SetText(FormatGameText("CardPackName_SupplyAds_Description1", count + 1) + "\n\n" +
                              ToGameText(MetaData::k_TextID_RemainTime) + " " + ClockText(wait, true));
    }
}

void ShopAdsConfirmPanel::OnClick() {
    if (!m_Initialized || !m_Product) return;
    // Set by the latest UpdateUI, so the tap does what the panel was showing.
    if (m_DoFree) {
        const ShopData& product = *m_Product;
        // Copied, so that the call below does not depend on a member that a new Init would
        // overwrite.
        const Handler<const ShopData&> onPurchase = m_OnPurchase;
        if (const Ref<ShopLoader> shop = Object().GetInParents<ShopLoader>()) shop->HoldTaps();
        ClosePanel();
        if (onPurchase) onPurchase(product);
        return;
    }
    // The cover takes the taps during a cool-down; a tap that reached the button anyway buys nothing.
    if (adsDelay->IsActive() || !Save().shop().free.canSubtrackTime(m_ServerTime)) return;
    InGameManager::Instance().adsController->Show(
        AdsType::ReducedFreeCardPack,
        {this,
         [this](AdsResult result) {
             if (result == AdsResult::Finished) OnAdWatched();
         }},
        {{.category = AdViewLog::Reward::CategoryEtc, .type = std::string(EnumName(AdsType::ReducedFreeCardPack))}});
}

void ShopAdsConfirmPanel::OnAdWatched() {
    if (!m_Product) return;
    // With 2 hours to take off, an expiry 5 hours away becomes 3 hours away. One that is 1 hour
    // away would land in the past, so it is set to the present instead: the wait is over, and no
    // cool-down starts.
    const DateTime shortened = Save().GetExpireTime(m_Product->productID).AddHours(-m_AdsSubtractHour);
    DateTime expiry = m_ServerTime;
    if (shortened >= m_ServerTime) {
        adsDelay->SetActive(true);
        Save().shop().free.SetLastSubtrackTime(m_ServerTime);
        expiry = shortened;
    }
    Save().SetExpireTime(m_Product->productID, expiry);
    // Saved after both the cool-down and the new expiry are set, so that neither is left out.
    Save().SaveCore();
    Shop::SaveShop();
    UpdateUI();
}
