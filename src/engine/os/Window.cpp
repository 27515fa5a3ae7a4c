/*
 * Opens an OpenGL ES 3.0 window through SDL, either visible or offscreen, and fits the game's view
 * into it. Both constructors set their hints, start video and then open the window, in that order.
 * UpdateView centres the view and keeps the margins, which ToView needs to turn a place in the
 * window into one in the view.
 */
#include "engine/os/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/render/View.h"

namespace {

constexpr float k_Aspect = View::k_MinWidth / View::k_MinHeight;
// Width divided by height: beyond these two limits the view stops growing and margins fill the
// rest.
constexpr float k_WidestAspect = 3.0f / 4;
constexpr float k_NarrowestAspect = 9.0f / 21;
constexpr int k_SmallestHeight = 400;
/// Leaves room for the title bar.
constexpr float k_ShareOfDisplay = 0.9f;

int WidthFor(int height) {
    return static_cast<int>(std::lround(static_cast<float>(height) * k_Aspect));
}

int HeightThatFitsDisplay() {
    // These values stay in use if SDL cannot tell the bounds.
    SDL_Rect room{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &room);
    // The tighter of height and width decides. Where height does, a room 1080 high gives 972,
    // which is then rounded down to 960.
    const float height = std::min(static_cast<float>(room.h), static_cast<float>(room.w) / k_Aspect) * k_ShareOfDisplay;
    // A multiple of 16 makes the width whole, so the view starts at exactly its smallest size.
    return std::max(static_cast<int>(height) / 16 * 16, k_SmallestHeight);
}

/// What an unloaded driver allocated once and for all looks like a leak to the sanitizer.
void KeepDriversLoaded() {
#if __has_feature(address_sanitizer)
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // NOLOAD touches only what is already loaded, and NODELETE keeps it in memory for the rest of
    // the process.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(const std::string& title) {
    // Mouse and touch are told apart here, and the click that focuses the window is a click like any other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this hint SDL keeps the screen saver off from the start of video.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo();

    // SDL falls back on these unasked, which would leave the game running where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to open a window on.");
    }

    const int height = HeightThatFitsDisplay();
    Open(title, WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window.get(), WidthFor(k_SmallestHeight), k_SmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input switched on, which can bring up an input method.
    SDL_StopTextInput();
    UpdateView();
}

Window::Window(Unseen unseen) {
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    Open("", unseen.width, unseen.height, SDL_WINDOW_HIDDEN);
}

void Window::ShowError(const std::string& title, const std::string& sentence) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

void Window::StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    // The pointer is null, yet a shared_ptr still calls its deleter, so video is shut down with
    // the last owner, also when a constructor throws later on.
    m_Video = std::shared_ptr<void>(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
}

void Window::Open(const std::string& title, int width, int height, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL),
                   SDL_DestroyWindow);
    // Skipping the context when there is no window lets one check report either failure.
    void* context = m_Window ? SDL_GL_CreateContext(m_Window.get()) : nullptr;
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
    m_Context.reset(context, SDL_GL_DeleteContext);
    // Comes after the context, since creating that is what loads the graphics driver.
    KeepDriversLoaded();
}

void Window::UpdateView() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_Window.get(), &pixels.x, &pixels.y);
    const Vec2 room(pixels);
    // A drawable of 1600 by 1000 allows a width of 750, so each side gets a margin of 425. One of
    // 900 by 2400 allows a height of 2100, so top and bottom get 150 each.
    m_Margin = glm::max(room - Vec2(room.y * k_WidestAspect, room.x / k_NarrowestAspect), 0.0f) / 2.0f;
    View::SetPixelSize(pixels.x - 2 * m_Margin.x, pixels.y - 2 * m_Margin.y);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
    // At least 1 each way, so callers can divide by it. These are window units, which can differ
    // from pixels on a dense display.
    return glm::max(size, 1);
}

// Takes a share of the whole window, margins included. With 1600 by 1000 pixels and side margins
// of 425, the share (0.5, 0.5) is pixel (375, 500) of the view; a point in a margin falls outside
// it.
Vec2 Window::ToView(Vec2 share) const {
    return View::FromPixel(share * Vec2(View::pixelSize() + 2 * m_Margin) - Vec2(m_Margin));
}

void Window::Present() const {
    SDL_GL_SwapWindow(m_Window.get());
}
