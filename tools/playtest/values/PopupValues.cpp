#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Widget.h"
#include "game/ui/BasePopup.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/PopupController.h"
#include "game/ui/popups/CommonToast.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// Whether the notice on screen lies over the frame of a popup, where it would hide a title or a button.
const Value k_ToastOverPopup("toast.overPopup", [] {
    if (!GlobalUI::hasInstance()) throw Value::Unavailable("there is no global UI");
    const Ref<Animator>& toast = GlobalUI::Instance().commonToast->commonToastAnimator;
    if (!toast->IsActiveInHierarchy()) throw Value::Unavailable("no notice is shown");
    const Rect shown = toast->Get<Widget>()->ScreenRect();
    return std::ranges::any_of(BasePopup::ShownFrames(),
                               [&](const Rect& frame) { return !frame.Intersection(shown).IsEmpty(); });
});

/// How many popup layers dim the screen and are not fading their dim out. A sequence of popups keeps one.
const Value k_Dims("popups.dims", [] {
    return std::ranges::count_if(Objects::All(), [](SceneObject* object) {
        const Ref<PopupController> layer = object->Get<PopupController>();
        return layer && layer->IsActiveInHierarchy() && layer->isDimmed();
    });
});

}  // namespace
