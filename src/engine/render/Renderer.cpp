#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/scene/Guarded.h"

namespace {

/// A NaN would break the sort.
float Sortable(float value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

const DrawList& Renderer::BuildFrame() {
    Gather();
    std::ranges::sort(m_Entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, b.depth, b.y, a.serial) < std::tie(b.layer, b.order, a.depth, a.y, b.serial);
    });

    const Camera* camera = Camera::Current();
    const Affine worldToScreen = Camera::CurrentToScreen();
    m_List.Clear(camera ? camera->background : Color{0, 0, 0, 1});
    for (const Entry& entry : m_Entries) {
        Drawable& drawable = *entry.drawable;
        const DrawList::Scope scope(m_List);
        m_List.SetToScreen(drawable.space() == Space::World ? worldToScreen : Affine{});
        Guarded(&drawable, [&] { drawable.Draw(m_List); });
    }

    for (const Drawable* drawable : Drawable::Running()) {
        if (DrawGroup* group = drawable->group()) group->m_Members.clear();
    }
    return m_List;
}

void Renderer::Gather() {
    m_Entries.clear();
    for (Drawable* drawable : Drawable::Running()) {
        if (DrawGroup* group = drawable->group()) {
            group->m_Members.push_back(drawable);
            continue;
        }
        const SceneObject& object = drawable->Object();
        m_Entries.push_back({drawable->layer.rank(), drawable->order, Sortable(object.Depth()),
                             Sortable(object.Position().y), drawable->m_Serial, drawable});
    }
}
