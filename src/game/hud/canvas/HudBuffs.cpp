/*
 * Draws the hero button, the auto-click button and the boost icon from the state of the game.
 * HeroEffectSprite sorts effect types into those that recur and have an icon here, and the rest;
 * both the hero's markers and the effect flown from the hero button depend on that split. The
 * auto-click display is polled by a named repeating call, which StartUpdateAutoClickUI and
 * FinishUpdateAutoClickUI switch on and off.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/buffs/AutoClickFocus.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/flow/Boost.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

// Any one condition is enough, so the button stays hidden just while the player is outside a
// dungeon, in Tokyo, with a TimeTravel statistic of zero and the FinishHero lesson not finished.
bool MainCanvasManager::IsHeroButtonShown() {
    return Dungeon::isDungeon || StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel) != 0 ||
           Save().currentCityID() != MetaData::k_CityID_Tokyo ||
           Save().IsFinishedTutorial(MetaData::k_TutorialID_FinishHero);
}

void MainCanvasManager::ShowHeroButton() {
    herosButton->SetActive(IsHeroButtonShown());
}

/// None for the effects that do not recur.
SpritePtr MainCanvasManager::HeroEffectSprite(std::string_view effectType) const {
    if (effectType == MetaData::k_HeroEffectType_DpsAttack || effectType == MetaData::k_HeroEffectType_HPDamage) {
        return heroEffectSprite_Attack;
    }
    if (effectType == MetaData::k_HeroEffectType_Coin || effectType == MetaData::k_HeroEffectType_CoinIncrease) {
        return heroEffectSprite_Coin;
    }
    if (effectType == MetaData::k_HeroEffectType_ProductionFast) return heroEffectSprite_Time;
    if (effectType == MetaData::k_HeroEffectType_Moonstone) return heroEffectSprite_Moonstone;
    return {};
}

// An empty ID means that no hero is set: the empty icon takes the portrait's place and the
// effect's icon and markers go off. Otherwise the first effect in the hero's list picks one
// marker: the progress bar for a recurring effect, the arrow for ManaSpeed, the plus one for
// ManaMax.
void MainCanvasManager::UpdateHeroIcon(std::string_view heroID) {
    const auto showMarkers = [this](bool progress, bool raised, bool plusOne) {
        heroEffectSliderGroup->SetActive(progress);
        heroEffectUp->SetActive(raised);
        heroEffectPlusOne->SetActive(plusOne);
    };
    const auto showIcon = [this](bool isShown) {
        heroIconBackImage->SetActive(isShown);
        heroEffectIcon->SetActive(isShown);
    };

    heroImage->SetEnabled(!heroID.empty());
    heroEmptyIcon->SetActive(heroID.empty());
    if (heroID.empty()) {
        showIcon(false);
        showMarkers(false, false, false);
        return;
    }
    heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(heroID));
    const auto hero = GameData::Instance().heros.at(heroID);
    if (hero->effectList.empty()) return;

    const std::string& effectType = hero->effectList.front().effectType;
    if (SpritePtr icon = HeroEffectSprite(effectType)) {
        heroEffectIcon->SetSprite(std::move(icon));
        showMarkers(true, false, false);
    } else if (effectType == MetaData::k_HeroEffectType_ManaSpeed) {
        // Its own icon, not the one the last hero left behind.
        heroEffectIcon->SetSprite(heroEffectSprite_Mana);
        showMarkers(false, true, false);
    } else if (effectType == MetaData::k_HeroEffectType_ManaMax) {
        heroEffectIcon->SetSprite(heroEffectSprite_Mana);
        showMarkers(false, false, true);
    }
    showIcon(true);
}

// A value past the end fills the bar and no more: 12 of 10 is set as 10. The range goes first, so
// that the value is set against the new maximum.
void MainCanvasManager::UpdateHeroProgress(float value, float max) {
    heroEffectSlider->SetRange(0, max);
    heroEffectSlider->SetValue(std::min(value, max));
}

// Effect types without a recurring icon, such as ManaSpeed, start nothing.
void MainCanvasManager::StartHeroButtonEffect(std::string_view effectType, std::string_view value) {
    if (SpritePtr icon = HeroEffectSprite(effectType)) {
        UIEffectManager::Instance().StartHeroButtonEffect(std::move(icon), value, herosButton->Position());
    }
}

void MainCanvasManager::UpdateAutoClickUI() {
    const bool isRunning = BuffAutoClick::enabled;
    autoClickImage->color = isRunning ? autoClickImageColorOn : autoClickImageColorOff;
    autoClickEffect->SetActive(isRunning);
    if (isRunning) {
        const TimeSpan remain = BuffAutoClick::remain();
        autoClickText->SetText(fmt::format("{:02}:{:02}", remain.minutes(), remain.seconds()));
        autoClickFocus->HideFocus();
    } else {
        autoClickText->SetText({});
        autoClickFocus->ShowFocus();
    }
}

// Cancelling by name first keeps a second start from leaving two repeating calls behind. The first
// update comes half a second after the start.
void MainCanvasManager::StartUpdateAutoClickUI() {
    CancelCalls("UpdateAutoClickUI");
    CallRepeating(0.5, 0.5, {this, &MainCanvasManager::UpdateAutoClickUI}, "UpdateAutoClickUI");
}

// The last direct update is needed because the repeating call is gone: without it the text and
// colour would stay as the last tick left them.
void MainCanvasManager::FinishUpdateAutoClickUI() {
    CancelCalls("UpdateAutoClickUI");
    UpdateAutoClickUI();
}

void MainCanvasManager::UpdateBoostIcon() {
    boostIconObject->SetActive(Boost::started);
    if (!Boost::started) return;
    // Levels count from 1 and sprites from 0. With three sprites, level 2 takes index 1, and level
    // 5 is held to 3 and takes index 2. The list must hold at least one sprite, or the clamp's
    // bounds would cross.
    const int level = std::clamp(Boost::level(), 1, static_cast<int>(boostIconLevelSprites.size()));
    for (Image* image : boostIconLevelImages) image->SetSprite(boostIconLevelSprites[static_cast<size_t>(level - 1)]);
}
