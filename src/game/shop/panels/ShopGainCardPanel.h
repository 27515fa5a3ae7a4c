#pragma once

#include "engine/scene/Component.h"

class GainCard;
struct KaijuCardSave;

/// Shows one card that the shop has just granted, flipped open, with how it stood one copy before. A card already at
/// its top level is shown as it is, with no rise.
class ShopGainCardPanel : public Component {
public:
    Ref<GainCard> gainCard;

    void Init(const KaijuCardSave& card, Callback onClose);
    void ClosePanel();

    COMPONENT(ShopGainCardPanel, Component, FIELDS(gainCard), ACTIONS(ClosePanel))

private:
    Callback m_OnCloseCallback;
    double m_OpenedAt = 0;
};
