#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

class DrawGroup;
class DrawList;

/// World coordinates are seen through the camera; screen coordinates are canvas units.
enum class Space { World, Screen };

/// A component that appears on screen while it is enabled. World and screen drawables sort together: by layer, then
/// by order, then higher z first, then higher y first.
class Drawable : public Component {
public:
    SortingLayer layer;
    int order = 0;
    /// Leaves the group above (a canvas, a rig) and sorts by its own layer and order, still in that group's space.
    bool sortAlone = false;

    /// Adds the quads. The list already maps space() to the screen, so the transform to pass is the object's
    /// local-to-world. Must change no game state: frames are drawn only when someone looks.
    virtual void Draw(DrawList& list) = 0;

    /// That of the nearest group above, else the world.
    virtual Space space() const;

    /// The group that draws this one, or null when the renderer does.
    DrawGroup* group() const;

    COMPONENT(Drawable, Component, FIELDS(layer, order, sortAlone))

    // A subclass that overrides one of these must call it.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    friend class Renderer;
    friend class SortingGroup;

    static std::vector<Drawable*>& Running();
    DrawGroup* EnclosingGroup() const;

    static inline std::uint64_t s_LastSerial = 0;

    /// Settles ties in the drawing order: what was made first is drawn first.
    std::uint64_t m_Serial = ++s_LastSerial;
    std::optional<std::size_t> m_RunningIndex;
    mutable DrawGroup* m_EnclosingGroup = nullptr;
    mutable std::optional<std::uint64_t> m_GroupsWhenFound;
};
