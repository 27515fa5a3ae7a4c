/*
 * Writes each journal entry before running the hook of that name, so a hook that throws still
 * leaves its entry.
 */
#include "tests/engine/scene/Probe.h"

DEFINE_COMPONENT(Probe)

Ref<Probe> Probe::Make(std::string name, SceneObject* parent) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetActive(false);
    journal.clear();
    return object->Add<Probe>();
}

void Probe::Note(const std::string& what) {
    journal.push_back(Object().Name() + "." + what);
    on[what]();
}
