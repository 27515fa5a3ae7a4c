// Brings about the side events and rewards that a script would otherwise wait minutes for.

#include "engine/markup/Template.h"
#include "engine/ui/Widget.h"
#include "game/battle/InGameManager.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/collections/CardUI.h"
#include "game/core/EventManager.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/stage_events/ufo/UFOSpawner.h"
#include "game/state/Dungeon.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

// Takes "ad" if it comes next and otherwise insists on "plain", so the kind of UFO is always
// spelled out. The constants and the reward list are changed in place and are not put back
// afterwards.
void SendUfo(Playthrough& play, Arguments& arguments) {
    const bool hasAd = arguments.Accept("ad");
    if (!hasAd) arguments.Require("plain");
    GameData& data = GameData::Instance();
    // With both start stages at 0, the stage that the battle has reached is no reason to hold the
    // UFO back.
    data.constants[MetaData::k_ConstantID_UFO_StartStage] = 0;
    data.constants[MetaData::k_ConstantID_UFO_TutorialStartStage] = 0;
    // The whole list is replaced by a single entry, so no other reward can be drawn and a script
    // can count on the amounts: 10, or 2 when the ad is declined.
    data.ufoRewardList = {std::make_shared<const UfoRewardData>(1.0f, hasAd, 10, 2)};

    // The spawner reads the table only as it sets itself up.
    UFOSpawner& spawner = *InGameManager::Instance().ufoSpawner;
    // Init is about to run on a spawner that may have been set up before, so its handlers are
    // taken off first and cannot pile up beside new ones.
    Events().onChangeDefeat.RemoveAllOf(&spawner);
    spawner.Init();
    spawner.SpawnUFO();
    play.RunFrames();
}

// The card is added before it is looked up, as the lookup's result is dereferenced at once. Level
// and experience are then written straight into the save entry, without paying for them or passing
// through the levels between.
void OwnCard(Playthrough&, Arguments& arguments) {
    const std::string cardID = arguments.TakeText("a card");
    LoadedSave().AddKaijuCard(cardID);
    KaijuCardSave& card = *LoadedSave().GetKaijuCard(cardID);
    card.level = arguments.TakeCount("a level");
    // The cast drops any fraction, so 12.9 becomes 12.
    card.exp = static_cast<int>(arguments.TakeNumber("its exp"));
    if (arguments.Accept("dealt")) card.SetCity(LoadedSave().currentCityID(), 0);
}

// The copy hangs under the fever's object, so FeverTime must exist, and it stays there after the
// command; a second call adds another beside it.
void ShowCard(Playthrough& play, Arguments& arguments) {
    const std::string cardID = arguments.TakeText("a card");
    const Ref<SceneObject> view = Instantiate(Assets::Get<Template>("CardView"), &FeverTime::Instance().Object());
    // Named after the card, so that later lines of a script can find this copy by the card's id.
    view->SetName(cardID);
    view->Get<CardUI>()->Init(cardID, {}, true);
    view->Get<Widget>()->SetScreenPosition(arguments.TakePoint());
    play.RunFrames();
}

// Plays a dungeon's enemies without entering one: it fills the static state of Dungeon by hand and
// then asks the spawner for a monster. The words are taken in the order of the syntax, the level
// before "fever" and its time.
void StartDungeonFight(Playthrough& play, Arguments& arguments) {
    // The first dungeon in the table serves for its id and city; the table must not be empty, as
    // begin() is dereferenced unchecked.
    const auto& [dungeonID, dungeon] = *GameData::Instance().dungeons.begin();
    Dungeon::isDungeon = true;
    Dungeon::dungeonID = dungeonID;
    Dungeon::cityID = dungeon->cityID;
    Dungeon::SetCurrentLevel(arguments.TakeCount("a level"));
    Dungeon::ResetMonsterIdx();
    arguments.Require("fever");
    FeverTime::Instance().feverTimeSec_Dungeon = static_cast<float>(arguments.TakeSeconds());
    // Spawn comes last, so that the monster is made when the level, the reset index and the fever
    // time are already in place.
    MonsterSpawner::Instance().Spawn();
    play.RunFrames();
}

const Command k_Ufo("ufo", "plain | ad", "Sends a UFO at any stage. It pays 10, or 2 when its ad is declined.",
                    &SendUfo);
const Command k_Own("own", "CARD LEVEL EXP [dealt]",
                    "Gives the player that card, or deals it into the city's deck too.", &OwnCard);
const Command k_Exp("exp", "AMOUNT", "Gives the player experience.", [](Playthrough&, Arguments& arguments) {
    LoadedSave().IncreaseExp(arguments.TakeCount("an amount"));
});
const Command k_Coins("coins", "AMOUNT", "Gives the player coins, as a reward does.",
                      [](Playthrough& play, Arguments& arguments) {
                          LoadedSave().IncreaseCoin(NumberSet(arguments.TakeNumber("an amount")), true);
                          play.RunFrames();
                      });
const Command k_CardView("cardview", "CARD X Y", "Shows a card's face over the battle, named like the card.",
                         &ShowCard);
const Command k_Dungeon("dungeon", "LEVEL fever TIME", "Fights a dungeon's enemies in the city that is on screen.",
                        &StartDungeonFight);

const Value k_Rank("fever.rank", [] { return FeverBonus::GetFeverRank(); });
const Value k_DungeonFever("fever.inDungeon", [] { return FeverTime::Instance().isDungeonFeverTime(); });
const Value k_CardLevel("card.level.", [](const std::string& id) { return LoadedSave().GetKaijuLevel(id); });
const Value k_CardExp("card.exp.", [](const std::string& id) { return LoadedSave().GetKaijuExp(id); });
// A costume that the save does not hold reads as level 0 instead of failing, so a script can test
// for it before and after it is gained.
const Value k_Costume("save.costume.", [](const std::string& id) {
    const auto costume = LoadedSave().costumes().GetOrDefault(id);
    return costume ? costume->level : 0;
});

}  // namespace
