#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Group;

/// Shows one of several panels, at first the first. The others stay active, but unseen and deaf to the pointer.
class InGameMainPanel : public Component {
public:
    std::vector<Ref<Group>> panelCanvasGroupArray;

    void ActivePanel(int index);

    COMPONENT(InGameMainPanel, Component, FIELDS(panelCanvasGroupArray), ACTIONS(ActivePanel))

protected:
    void OnStarted() override { ActivePanel(0); }
};
