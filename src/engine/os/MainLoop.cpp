#include "engine/os/MainLoop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/os/FramePacer.h"
#include "engine/os/Window.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr int k_MouseFinger = 0;
/// How often a minimised game looks for the window's return, or a signal to end. SDL's own wait would poll every
/// millisecond where the video driver cannot block, which costs a paused game more than this.
constexpr auto k_BackgroundNap = std::chrono::milliseconds(50);

}  // namespace

void MainLoop::Run() {
    using std::chrono::steady_clock;
    FramePacer pacer;
    steady_clock::time_point lastFrame = steady_clock::now();
    for (TakeEvents(); !World::IsQuitRequested(); TakeEvents()) {
        if (World::IsPaused()) {
            std::this_thread::sleep_for(k_BackgroundNap);
            continue;
        }

        const steady_clock::time_point now = steady_clock::now();
        m_Window.UpdateView();
        World::RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        m_Device.DrawToWindow(m_Renderer.BuildFrame(), m_Window.Margin());
        m_Window.Present();
        std::this_thread::sleep_until(pacer.NextFrameAt(steady_clock::now(), Time::TargetFrameRate()));
    }
}

void MainLoop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: World::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event.tfinger); break;
        default: HandleMouse(event);
    }
}

void MainLoop::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;
    const bool chord = (key.keysym.mod & KMOD_CTRL) != 0 && (key.keysym.mod & KMOD_SHIFT) != 0;
    if (key.keysym.sym == SDLK_ESCAPE) Input::Back();
    if (key.keysym.sym == SDLK_d && chord) Input::DeveloperChord();
}

void MainLoop::HandleWindow(int change) {
    // A click that comes in the same batch of events as a resize is placed by the window's new size, so the view's
    // margins must be the new ones too, not those of the last frame.
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) m_Window.UpdateView();
    const bool goes = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool returns = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (goes && !World::IsPaused()) {
        Input::CancelTouches();
        m_Fingers.clear();
        m_IsMouseDown = false;
        World::Pause();
        Log::Info("Minimised: the game is paused.");
    } else if (returns && World::IsPaused()) {
        World::Resume();
        Log::Info("Restored: the game goes on.");
    }
}

void MainLoop::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && m_Fingers.empty()) {
        m_IsMouseDown = true;
        Input::Press(k_MouseFinger, MousePoint(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && m_IsMouseDown) {
        m_IsMouseDown = false;
        Input::Release(k_MouseFinger, MousePoint(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && m_IsMouseDown) {
        Input::Move(k_MouseFinger, MousePoint(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Wheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

void MainLoop::HandleTouch(const SDL_TouchFingerEvent& touch) {
    // A touchpad reports its fingers too, but it is a mouse to the player.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const Vec2 point = m_Window.ToView({touch.x, touch.y});
    const auto known = m_Fingers.find(touch.fingerId);
    if (known == m_Fingers.end()) {
        const int finger = FreeFinger();
        if (touch.type != SDL_FINGERDOWN || finger >= Input::k_MaxFingers) return;
        m_Fingers.emplace(touch.fingerId, finger);
        Input::Press(finger, point);
    } else if (touch.type == SDL_FINGERUP) {
        Input::Release(known->second, point);
        m_Fingers.erase(known);
    } else {
        Input::Move(known->second, point);
    }
}

int MainLoop::FreeFinger() const {
    int finger = m_IsMouseDown ? k_MouseFinger + 1 : 0;
    while (std::ranges::any_of(m_Fingers, [finger](const auto& touch) { return touch.second == finger; })) ++finger;
    return finger;
}

Vec2 MainLoop::MousePoint(int x, int y) const {
    return m_Window.ToView(Vec2(x, y) / m_Window.Size());
}
