/*
 * Keeps a list of the enabled hit boxes and finds the best one under a world point, testing each
 * box in its own object's space.
 */
#include "engine/input/HitBox.h"

DEFINE_COMPONENT(HitBox)

namespace {
std::vector<HitBox*> g_Running;
}  // namespace

bool HitBox::Contains(Vec2 worldPoint) const {
    const Affine& transform = Object().WorldTransform();
    // An object scaled to zero has no inverse, so nothing can hit it.
    if (transform.Determinant() == 0) return false;
    const Vec2 point = transform.Inverse().Point(worldPoint);
    return radius > 0 ? glm::distance(point, center) <= radius : Rect::Around(center, size).Contains(point);
}

HitBox* HitBox::Pick(Vec2 worldPoint) {
    // Compared by priority first, then by negated height: at equal priority, y = 2 gives -2 and
    // beats y = 5. On a full tie the box enabled earlier stays.
    const auto rank = [](const HitBox& box) { return std::pair(box.priority, -box.Position().y); };
    HitBox* best = nullptr;
    for (HitBox* box : g_Running) {
        if (box->Contains(worldPoint) && (!best || rank(*box) > rank(*best))) best = box;
    }
    return best;
}

void HitBox::OnEnabled() {
    g_Running.push_back(this);
}

void HitBox::OnDisabled() {
    std::erase(g_Running, this);
}
