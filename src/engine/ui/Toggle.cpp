/*
 * Switches a control on and off, along with the objects that depend on it. Change applies the
 * rules of the group and Apply makes the switch, shows the dependents and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

DEFINE_COMPONENT(Toggle)

void Toggle::OnCreated() {
    JoinGroup();
    ShowDependents();
}

void Toggle::JoinGroup() {
    if (!toggleGroup) toggleGroup = Object().GetInParents<ToggleGroup>();
    if (!toggleGroup) return;
    std::vector<Ref<Toggle>>& members = toggleGroup->m_Toggles;
    // Drops toggles that no longer exist before looking for this one, which is added only once.
    std::erase_if(members, [](const Ref<Toggle>& member) { return !member; });
    if (std::ranges::find(members, this, &Ref<Toggle>::Get) == members.end()) members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    JoinGroup();
    if (toggleGroup && on) toggleGroup->TurnOffOthers(this, notify);
    // An active toggle cannot be switched off here unless its group allows it; an inactive one
    // can.
    if (toggleGroup && !on && !toggleGroup->allowSwitchOff && IsActiveInHierarchy()) return;
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    // Checked again because a listener called while the others turn off may already have switched
    // this one.
    if (std::exchange(isOn, on) == on) return;
    ShowDependents();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowDependents() const {
    for (const Ref<SceneObject>& object : whileOff) {
        if (object) object->SetActive(!isOn);
    }
    // Runs second, so an object in both lists follows this one.
    for (const Ref<SceneObject>& object : whileOn) {
        if (object) object->SetActive(isOn);
    }
}

void Toggle::PrepareFace(DrawList& list, WidgetPaint& paint) const {
    Control::PrepareFace(list, paint);
    // A face already chosen by Control wins over the checked sprite.
    if (isOn && !paint.face) paint.face = checkedSprite.get();
}
