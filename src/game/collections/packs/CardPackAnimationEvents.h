#pragma once

#include "engine/scene/Component.h"

class GainCardPackPopup;

/// Hands the moment of the pack's burst, in its opening animation, to the popup around it.
class CardPackAnimationEvents : public Component {
public:
    void AnimEvent_AppearCards();

    COMPONENT(CardPackAnimationEvents, Component, ACTIONS(AnimEvent_AppearCards))

protected:
    void OnCreated() override;

private:
    GainCardPackPopup* m_Popup = nullptr;
};
