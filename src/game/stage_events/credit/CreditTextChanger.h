#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows the credits one role and name at a time. The text's own show-and-hide cycle asks for the next row.
class CreditTextChanger : public Component {
public:
    Ref<Text> roleText;
    Ref<Text> nameText;

    int index() const { return m_Index; }
    void ChangeText();

    COMPONENT(CreditTextChanger, Component, FIELDS(roleText, nameText), ACTIONS(ChangeText))

protected:
    void OnEnabled() override;
    void OnStarted() override;

private:
    int m_Index = 0;
};
