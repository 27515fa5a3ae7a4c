#pragma once

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"
#include "game/core/OrderedMap.h"

/// A popup's pictures of units, of which one is shown. Each is a widget of 128 by 128, centred in the parent.
class BuildingUIUnitSelector : public Component {
public:
    Ref<SceneObject> unitUIparentTransform;

    /// Keeps the picture that the id already has.
    void CreateUnitUI(std::string_view unitID, const Asset<Template>& unitUIObject);
    void DestroyUnitUI(std::string_view unitID);
    /// Changes nothing for an id without a picture.
    void SelectUnitUI(std::string_view unitID);
    void DeactiveUnitUI();

    COMPONENT(BuildingUIUnitSelector, Component, FIELDS(unitUIparentTransform))

protected:
    void OnDisabled() override { DeactiveUnitUI(); }

private:
    OrderedMap<std::string, Ref<SceneObject>> m_UnitUIs;
};
