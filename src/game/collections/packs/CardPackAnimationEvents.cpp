/*
 * Finds the nearest GainCardPackPopup above this object once, at creation, and passes the
 * animation's event on to it; without one the event does nothing.
 */
#include "game/collections/packs/CardPackAnimationEvents.h"

#include "game/collections/packs/GainCardPackPopup.h"

DEFINE_COMPONENT(CardPackAnimationEvents)

void CardPackAnimationEvents::OnCreated() {
    for (SceneObject* object = Object().Parent(); object && !m_Popup; object = object->Parent()) {
        if (const Ref<GainCardPackPopup> popup = object->Get<GainCardPackPopup>()) m_Popup = popup.Get();
    }
}

void CardPackAnimationEvents::AnimEvent_AppearCards() {
    if (m_Popup) m_Popup->AppearCards();
}
