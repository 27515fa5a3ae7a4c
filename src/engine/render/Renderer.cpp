#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <tuple>

#include "engine/core/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/scene/Guarded.h"

namespace {

/// A number whose order as unsigned is that of `value` as signed.
std::uint32_t Ascending(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000U;
}

/// A number whose order as unsigned is the opposite of `value`'s. A NaN would break the sort, and -0 must tie with 0.
std::uint32_t Descending(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(std::isnan(value) ? 0.0f : value + 0.0f);
    const std::uint32_t ascending = bits & 0x8000'0000U ? ~bits : bits | 0x8000'0000U;
    return ~ascending;
}

std::uint64_t Paired(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

/// The drawables of a crowded scene lie all over the heap, so each walk over them asks for their memory a few ahead
/// (see Prefetch.h): the drawable first, and its object once the drawable has arrived.
template <class Item, class Projection>
void PrefetchAhead(const std::vector<Item>& items, size_t index, Projection drawableOf) {
    constexpr size_t k_ObjectAhead = 4;
    constexpr size_t k_DrawableAhead = 2 * k_ObjectAhead;
    constexpr size_t k_DrawableBytes = 256;
    if (index + k_DrawableAhead < items.size()) {
        Prefetch(std::invoke(drawableOf, items[index + k_DrawableAhead]), k_DrawableBytes);
    }
    if (index + k_ObjectAhead < items.size()) {
        Prefetch(&std::invoke(drawableOf, items[index + k_ObjectAhead])->Object(), sizeof(SceneObject));
    }
}

}  // namespace

const DrawList& Renderer::BuildFrame() {
    Gather();
    std::ranges::sort(m_Entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.layerAndOrder, a.depthAndHeight, a.serial) <
               std::tie(b.layerAndOrder, b.depthAndHeight, b.serial);
    });

    const Camera* camera = Camera::Current();
    const Affine worldToScreen = Camera::CurrentToScreen();
    m_List.Clear(camera ? camera->background : Color{0, 0, 0, 1});
    for (size_t index = 0; index < m_Entries.size(); ++index) {
        PrefetchAhead(m_Entries, index, &Entry::drawable);
        Drawable& drawable = *m_Entries[index].drawable;
        const DrawList::Scope scope(m_List);
        m_List.SetToScreen(drawable.space() == Space::World ? worldToScreen : Affine{});
        Guarded(&drawable, [&] { drawable.Draw(m_List); });
    }

    // Only the groups that were handed members, since a second walk over every drawable of a crowded scene costs
    // about as much as the first.
    for (DrawGroup* group : m_FilledGroups) group->m_Members.clear();
    return m_List;
}

void Renderer::Gather() {
    m_Entries.clear();
    m_FilledGroups.clear();
    const std::vector<Drawable*>& running = Drawable::Running();
    for (size_t index = 0; index < running.size(); ++index) {
        PrefetchAhead(running, index, std::identity());
        Drawable* drawable = running[index];
        if (DrawGroup* group = drawable->group()) {
            if (group->m_Members.empty()) m_FilledGroups.push_back(group);
            group->m_Members.push_back(drawable);
            continue;
        }
        const SceneObject& object = drawable->Object();
        m_Entries.push_back({Paired(Ascending(drawable->layer.rank()), Ascending(drawable->order)),
                             Paired(Descending(object.Depth()), Descending(object.Position().y)), drawable->m_Serial,
                             drawable});
    }
}
