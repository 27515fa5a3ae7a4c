#pragma once

#include "engine/scene/Component.h"

class Layout;

/// Moves a centred row of equal items so that a chosen one is in the middle.
class ScrollRectSnap : public Component {
public:
    Ref<Layout> content;

    void Init();
    int GetCenterIndex() const;
    void GotoIndex(int index);

    COMPONENT(ScrollRectSnap, Component, FIELDS(content), ACTIONS(GotoIndex))

protected:
    void OnFrame() override;

private:
    static constexpr float k_LerpSpeed = 10;
    static constexpr float k_ArrivedThreshold = 10;

    float CenterPosition(int index) const;
    void MoveContent(float x) const;

    int m_ItemCount = 0;
    float m_ItemWidth = 0;
    float m_Spacing = 0;
    float m_ForcePosition = 0;
    bool m_IsForceMove = false;
};
