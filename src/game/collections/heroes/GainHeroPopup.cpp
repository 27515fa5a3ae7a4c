/*
 * Fills the popup for one hero and stands its figure in it. The texts are set at once, while
 * LoadHero adds the figure when its asset bundle has arrived. On closing, UnloadHero removes the
 * figure and releases the bundle before the base class finishes, finding the bundle by the same
 * lowercase id.
 */
#include "game/collections/heroes/GainHeroPopup.h"

#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(GainHeroPopup)

namespace {
constexpr std::string_view k_FigureSuffix = "UI";
}

void GainHeroPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_HeroID = popupInfo.paramArray.at(0);
    if (heroImage) {
        heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(m_HeroID));
        heroImage->SetNativeSize();
    }
    const auto data = GameData::Instance().heros.at(m_HeroID);
    nameText->SetText(ToGameText(data->nameTextID));
    const auto hero = Save().GetHero(m_HeroID);
    // A hero missing from the save still gets its name and portrait, but no level, effects or
    // figure.
    if (!hero) return;
    std::string level = FormatGameText("Level", hero->level);
    if (hero->level >= data->maxLevel) level += " (" + ToGameText("Max") + ")";
    levelUpText->SetText(level);
    effectsDescriptionText->SetText(Save().GetHeroEffectText(m_HeroID, hero->level));
    if (heroObject) StartRoutine(LoadHero(m_HeroID));
}

// The id is taken by value, because the coroutine outlasts the call that started it.
Routine GainHeroPopup::LoadHero(std::string heroID) {
    if (heroID.empty()) co_return;
    const std::string bundle = ToLower(heroID);
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    // For an id of "Rex" the bundle is "rex" and the figure in it is "RexUI".
    const auto prefab = AssetBundleLoader::LoadAsset<Template>(bundle, heroID + std::string(k_FigureSuffix));
    if (!prefab) co_return;
    const Ref<SceneObject> figure = Instantiate(prefab, heroObject.Get());
    figure->SetLocalScale({heroAniScale, heroAniScale});
    m_HeroAnimator = figure->Get<Animator>();
}

void GainHeroPopup::HeroAttack() {
    // Until the figure has loaded there is no animator, and the call does nothing.
    if (m_HeroAnimator) m_HeroAnimator->SetTrigger("Active");
}

void GainHeroPopup::OnDeactive() {
    UnloadHero();
    BasePopup::OnDeactive();
}

void GainHeroPopup::UnloadHero() {
    if (!heroObject || m_HeroID.empty()) return;
    const auto children = heroObject->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
    m_HeroAnimator = nullptr;
    // The hero standing in the city keeps its pictures.
    if (m_HeroID != Save().GetCityHero(Save().currentCityID())) {
        AssetBundleLoader::UnloadLoadedAssetbundle(ToLower(m_HeroID));
    }
}
