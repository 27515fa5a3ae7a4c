#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/TutorialIDs.h"

/// Lets a tutorial step do whatever markup has wired to `onExecute`.
class TutorialExecuter : public Component {
public:
    /// The step completes after a delay, or when this object's animation reports its end.
    enum class CompleteType { TIME, ANIMEVENT_CALLBACK };

    CompleteType type = CompleteType::TIME;
    TutorialExecuterID activatorID = TutorialExecuterID::ShowHQUI;
    Event<> onExecute;

    void Execute(float delay);

    COMPONENT(TutorialExecuter, Component, FIELDS(type, activatorID, onExecute))
};
