/*
 * Keeps a list of the enabled cameras, picks the one in use from it and converts between world,
 * canvas and viewport coordinates. All the point conversions go through toScreen, so they agree
 * with what is drawn through it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/View.h"

DEFINE_COMPONENT(Camera)

namespace {
// In the order of enabling, which settles ties. These are bare pointers, so a camera must leave
// the list before it is destroyed.
std::vector<Camera*> g_Cameras;
}

Camera* Camera::Current() {
    // From the back, so that among equals the one enabled last wins.
    const auto best = std::ranges::max_element(g_Cameras.rbegin(), g_Cameras.rend(), {}, &Camera::priority);
    return best != g_Cameras.rend() ? *best : nullptr;
}

Affine Camera::CurrentToScreen() {
    const Camera* camera = Current();
    return camera ? camera->toScreen() : Affine{{k_PixelsPerUnit, 0}, {0, k_PixelsPerUnit}, View::size() / 2.0f};
}

float Camera::aspect() const {
    return View::width() / View::height();
}

Rect Camera::visibleRect() const {
    // Ignores the camera's rotation: the rectangle stays upright.
    return Rect::Around(Position(), Vec2(aspect(), 1) * halfHeight * 2.0f);
}

Affine Camera::toScreen() const {
    // The lower bound keeps a zero or negative height from dividing by zero or mirroring the view.
    const float scale = View::height() / (2 * std::max(halfHeight, 1e-4f));
    const Vec2 right = DirectionOf(-Object().Rotation()) * scale;
    Affine result{right, {-right.y, right.x}};
    // Picks the origin that puts the camera's own position in the middle of the view.
    result.origin = View::size() / 2.0f - result.Direction(Position());
    return result;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return toScreen().Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return toScreen().Inverse().Point(point);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / View::size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * View::size());
}

void Camera::OnEnabled() {
    g_Cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(g_Cameras, this);
}
