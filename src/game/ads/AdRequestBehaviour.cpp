/*
 * Raises the shared ad request event with the component's configured type.
 */
#include "game/ads/AdRequestBehaviour.h"

#include "game/core/EventManager.h"

DEFINE_COMPONENT(AdRequestBehaviour)

void AdRequestBehaviour::Request() {
    EventManager::Instance().onRequestAD.Raise(requestType);
}
