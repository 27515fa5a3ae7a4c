/*
 * Connects the rules to the running game: queries read the live objects, and orders are passed on
 * to them. Where a battle object may not exist, hasInstance is asked first; a query then answers
 * empty or false, and an order does nothing. Language, mutes and the save reset need no such check
 * here.
 */
#include "game/app/GameRulesHost.h"

#include "game/app/ApplicationManager.h"
#include "game/audio/SoundManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/monster/Monster.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/text/LanguageUtils.h"

void GameRulesHost::InstallForRun() {
    // Built on the first call and kept until the program exits, so the installed pointer stays
    // valid and a repeated call installs the same object.
    static GameRulesHost host;
    Install(&host);
}

GameLanguage GameRulesHost::language() const {
    // A negative index becomes 0, so -1 gives the language whose value is 0.
    return static_cast<GameLanguage>(std::max(LanguageUtils::GetGameLanguageIndex(), 0));
}

std::string GameRulesHost::currentMonsterID() const {
    return Monster::hasInstance() ? Monster::Instance().monsterID : std::string();
}

bool GameRulesHost::isDungeonFeverTime() const {
    return FeverTime::hasInstance() && FeverTime::Instance().isDungeonFeverTime();
}

bool GameRulesHost::isBossOnField() const {
    return Monster::hasInstance() && Monster::Instance().isBoss();
}

bool GameRulesHost::isTorvanaxOnField() const {
    return Monster::hasInstance() && Monster::Instance().isTorvanax();
}

void GameRulesHost::SetExtensionMana(int slots) {
    if (Mana::hasInstance()) Mana::Instance().SetExtensionMana(slots);
}

void GameRulesHost::UpdateDungeonBuffIcons(bool lit) {
    if (MainCanvasManager::hasInstance()) MainCanvasManager::Instance().UpdateDungeonBuffIcons(lit);
}

void GameRulesHost::SetMutes(bool musicMuted, bool soundMuted) {
    SoundManager::SetMuteMusic(musicMuted);
    SoundManager::SetMuteSounds(soundMuted);
    SoundManager::SetMuteUISounds(soundMuted);
}

void GameRulesHost::OnResetSave() {
    LanguageUtils::ResetLanguage();
    ApplicationManager::Instance().ResetPlayTimer();
}
