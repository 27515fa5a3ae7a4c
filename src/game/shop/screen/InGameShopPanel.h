#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The battle's quick shop: a frame round a shop that slides up over the battle. Its closing clip hides it, and only
/// that lets the battle go on.
class InGameShopPanel : public Component {
public:
    Ref<Animator> animator;

    void Init() { OpenPanel(); }
    void OpenPanel();
    void ClosePanel();

    COMPONENT(InGameShopPanel, Component, FIELDS(animator), ACTIONS(OpenPanel, ClosePanel))
};
