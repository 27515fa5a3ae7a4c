/*
 * Sets the object's scale from the camera's half height: at 0.01, a half height of 5 gives 0.05.
 */
#include "game/ui/layout/UIScaleByCameraSize.h"

#include "engine/render/Camera.h"

DEFINE_COMPONENT(UIScaleByCameraSize)

void UIScaleByCameraSize::OnLateFrame() {
    const Camera* camera = targetCamera ? targetCamera.Get() : Camera::Current();
    // With no camera the last scale stays.
    if (camera) Object().SetLocalScale(scale * camera->halfHeight);
}
