/*
 * Keeps one object alive across scenes and gives the game a single entry to its common popups,
 * toast, spinner and sprites. On creation it finds the scene loader and the popup holder below
 * itself and adds the two sprite stores; the popup methods then forward to that holder. Sprite
 * lookups build on each other: a bonus amount picks a card id, the card id picks a sprite name in
 * "cards", and a bundle lookup that finds nothing falls back to the plain one.
 */
#include "game/ui/GlobalUI.h"

#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleSprites.h"
#include "game/app/bundles/DownloadAssetBundleSprites.h"
#include "game/app/loading/CommonLoadingUI.h"
#include "game/core/MetaData.h"
#include "game/state/records/KaijuCardSave.h"
#include "game/tables/GameData.h"
#include "game/text/GameTexts.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/popups/CommonToast.h"

DEFINE_COMPONENT(GlobalUI)

void GlobalUI::OnCreated() {
    Object().KeepAcrossScenes();
    // `Search::All` takes in hidden objects, so the loader and the popups are found even if they
    // start inactive. The popup methods use `m_GlobalPopup` unchecked, so it has to be found here
    // before the first of them is called.
    m_SceneLoader = Object().GetInChildren<SceneLoader>(Search::All);
    m_GlobalPopup = Object().GetInChildren<GlobalPopup>(Search::All);
    m_AssetBundleSprites = Object().Add<AssetBundleSprites>();
    m_DownloadAssetBundleSprites = Object().Add<DownloadAssetBundleSprites>();
}

void GlobalUI::ShowCommonLoadingUI() {
    // Without a spinner the call does nothing.
    if (commonLoadingUI) commonLoadingUI->Show();
}

void GlobalUI::HideCommonLoadingUI() {
    if (commonLoadingUI) commonLoadingUI->Hide();
}

void GlobalUI::ShowCommonToast(std::string_view msg, SpritePtr prefixSprite, SpritePtr prefixSprite2) {
    commonToast->Show(msg, std::move(prefixSprite), std::move(prefixSprite2));
}

void GlobalUI::ShowCommonNoticePopup(std::string title, std::string msg, std::string buttonText, Callback okCallback,
                                     Callback cancelCallback) {
    m_GlobalPopup->OpenCommonNoticePopup(std::move(title), std::move(msg), std::move(buttonText), std::move(okCallback),
                                         std::move(cancelCallback));
}

void GlobalUI::ShowCommonYesNoPopup(std::string title, std::string msg, std::string buttonText, Callback okCallback,
                                    Callback cancelCallback) {
    m_GlobalPopup->OpenCommonYesNoPopup(std::move(title), std::move(msg), std::move(buttonText), std::move(okCallback),
                                        std::move(cancelCallback));
}

void GlobalUI::ShowCommonNetworkErrorPopup(Callback callback) {
    const GameData& data = GameData::Instance();
    // The callback is passed as the ok one and the cancel callback stays empty. The empty button
    // text is filled in by `GlobalPopup`.
    ShowCommonNoticePopup(data.GetText(MetaData::k_TextID_Error), data.GetText(MetaData::k_TextID_NetworkError), {},
                          std::move(callback));
}

void GlobalUI::ShowRewardNoticePopup(std::string value, Callback okCallback) {
    m_GlobalPopup->OpenRewardNoticePopup(std::move(value), std::move(okCallback));
}

void GlobalUI::ShowMailboxPopup(Callback okCallback) {
    m_GlobalPopup->OpenMailboxPopup(std::move(okCallback));
}

void GlobalUI::ShowMailboxRewardPopup(std::vector<std::string> param, Callback okCallback) {
    m_GlobalPopup->OpenMailboxRewardPopup(std::move(param), std::move(okCallback));
}

void GlobalUI::ChangeLanguage() {
    // Reaches only what hangs below this object; texts elsewhere in a scene are not touched.
    GameTexts::ResetTextAndFontInChildrens(Object());
}

SpritePtr GlobalUI::GetSprite(std::string_view name) const {
    return AssetBundleSprites::GetSprite(name);
}

SpritePtr GlobalUI::GetSprite(std::string_view bundleName, std::string_view assetName) const {
    SpritePtr downloaded = DownloadAssetBundleSprites::GetSprite(bundleName, assetName);
    // The fallback drops the bundle name, so assets of different bundles that share a name would
    // get the same sprite here.
    return downloaded ? downloaded : GetSprite(assetName);
}

SpritePtr GlobalUI::GetSprite_Card(const std::string& cardID) const {
    // The card id is not the asset name: the card save translates it first.
    return GetSprite("cards", KaijuCardSave::GetCardSpriteID(cardID));
}

SpritePtr GlobalUI::GetSprite_BounusRodad(int bounus) const {
    // Without this check 0 would pass for the smallest pack, and -600 would ask for pack "00".
    if (bounus <= 0) return nullptr;
    // One pack picture for every 500, up to the fourth: 1 to 499 gives 01, 500 gives 02, 1200
    // gives 1200 / 500 + 1 = 3 and so "CardPack_Package_03_Rodad", and 1500 or more gives 04. The
    // name goes through the card id translation like any other.
    return GetSprite_Card(fmt::format("CardPack_Package_{:02}_Rodad", std::min(bounus / 500 + 1, 4)));
}

// The debug actions borrow long real texts, so that they show how each popup copes in every language.

void GlobalUI::TestCommonNotice() {
    ShowCommonNetworkErrorPopup();
}

void GlobalUI::TestCommonYesNo() {
    const GameData& data = GameData::Instance();
    // No callbacks are given, so neither answer runs anything from here.
    ShowCommonYesNoPopup(data.GetText("Notice"), data.GetText("TryWifi"), data.GetText("Retry"));
}

void GlobalUI::TestRateUs() {
    const GameData& data = GameData::Instance();
    // Goes to the popup holder directly, as this class has no method of its own for that popup.
    m_GlobalPopup->OpenRateUsPopup(data.GetText("RateUs_Title"), data.GetText("RateUs_Message"),
                                   data.GetText("RateUs_Button"));
}

void GlobalUI::TestExitPopup() {
    m_GlobalPopup->OpenExitPopup();
}
