#pragma once

#include "engine/render/Look.h"
#include "engine/scene/Component.h"

class SortingGroup;

/// Flashes a body when it is hit. Only the figure changes; the water and the sparks around it keep their colours.
class EnemyColorChanger : public Component {
public:
    Ref<SortingGroup> figure;
    /// The changed look, to which a hit adds the monster's brightness.
    Look changedLook;

    void SetDefaultColor();
    void SetChangedColor(bool isHit);

    COMPONENT(EnemyColorChanger, Component, FIELDS(figure, changedLook))

protected:
    void OnEnabled() override { SetDefaultColor(); }
};
