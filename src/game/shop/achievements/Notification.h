#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Animator;
class Button;
class Image;
class Text;

/// The banner over the battle that announces a goal reached. It stays active so that it hears every goal; its animator
/// shows and hides it.
class Notification : public Component {
public:
    Ref<Animator> animator;
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Button> button;
    float showDuration = 3;

    void OnAchievementClear(std::string achievementID);
    void Dismiss();

    COMPONENT(Notification, Component, FIELDS(animator, text, icon, button, showDuration),
              ACTIONS(OnAchievementClear, Dismiss))

protected:
    void OnEnabled() override;

private:
    Routine Show(std::string description);

    RoutineHandle m_Banner;
    bool m_IsSubscribed = false;
};
