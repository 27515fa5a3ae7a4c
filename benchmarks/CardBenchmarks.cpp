#include <benchmark/benchmark.h>

#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "game/battle/buffs/Mana.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/collections/hand/InGameKaijuCardUIElement.h"
#include "game/collections/packs/GainCard.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"

namespace {

constexpr int k_MeasuredFrames = 600;
constexpr int k_OpeningFrames = 30;
constexpr const char* k_Deck[] = {"Card_Brinemaw", "Card_Cogwyrm", "Card_Geodrax"};
constexpr const char* k_LargestPack = "CardPack_Elite";

/// The mean cost of a frame, its update and layout and the batching of its picture, with no GL.
double MeanFrameMilliseconds(HeavyBattle& battle, Renderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < k_MeasuredFrames; ++frame) {
        battle.play().RunFrames();
        renderer.BuildFrame();
    }
    return MillisecondsSince(start) / k_MeasuredFrames;
}

void DealDeck() {
    SaveData& save = Save();
    for (int slot = 0; slot < 3; ++slot) {
        if (!save.ContainsKaijuCard(k_Deck[slot])) save.AddKaijuCard(k_Deck[slot]);
        save.GetKaijuCard(k_Deck[slot])->SetCity(save.currentCityID(), slot);
    }
}

/// What the open hand adds to a frame of the heavy battle: the same stretch with the hand closed, then open.
void HandFrames(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        HeavyBattle battle;
        Renderer renderer;
        DealDeck();
        InGameKaijuCardUI& hand = *MainCanvasManager::Instance().kaijuCardUI;
        hand.Init();
        const double closed = MeanFrameMilliseconds(battle, renderer);
        // Full mana keeps every card playable, so the open cards do all that they can do.
        Mana::Instance().FillToMax();
        hand.OpenCardDeck();
        battle.play().RunFrames(k_OpeningFrames);
        if (!hand.isOpen()) return state.SkipWithError("the hand did not open");
        state.counters["hand_open_cards"] = static_cast<double>(std::ranges::count_if(
            hand.cardUIElements, [](const Ref<InGameKaijuCardUIElement>& card) { return card->hasCard(); }));
        const double open = MeanFrameMilliseconds(battle, renderer);
        state.counters["hand_frame_cpu_ms"] = open - closed;
    }
}
BENCHMARK(HandFrames)->Name("hand")->Iterations(1)->Unit(benchmark::kMillisecond);

/// The largest pack opened over the heavy battle in an unseen window of 540 x 960: each card is centred and flipped as
/// soon as it can be, and every frame is played, drawn and shown.
void MeasurePackWindow() {
    HeavyBattle battle{540, 960};
    Window window(Window::Unseen{540, 960});
    GraphicsDevice device;
    Renderer renderer;
    const auto playAndDraw = [&] {
        battle.play().RunFrames();
        device.DrawToWindow(renderer.BuildFrame(), window.Margin());
        window.Present();
        GraphicsDevice::Finish();
    };

    GainCardPackPopup& popup = *InGamePopupManager::Instance().cardPackPopup;
    InGamePopupManager::Instance().OpenCardPackPopup(k_LargestPack);
    while (!popup.IsActive()) battle.play().RunFrames();
    battle.play().RunFrames(k_OpeningFrames);

    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    popup.OnUnpackCard();
    for (int index = 0; index < popup.cardCount(); ++index) {
        popup.GotoIndex(index);
        // Two seconds a card: it is centred, flipped, and its bar fills.
        for (int frame = 0; frame < 120; ++frame, ++frames) {
            if (frame == 60) popup.OnClickCard(popup.cardAt(index));
            playAndDraw();
        }
    }
    LoneMeasurement::Print("pack_window_fps", frames / (MillisecondsSince(start) / 1000));
}

const LoneMeasurement k_PackWindow("pack_window", &MeasurePackWindow);

void PackInWindow(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "pack_window");
}
BENCHMARK(PackInWindow)->Name("pack_window")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
