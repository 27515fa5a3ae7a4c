#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;
struct Option;

/// One entry of the developer's panel: its label, and the control of its kind (a button, a switch, a number with its
/// steps, a choice with its arrows, or a value to read).
class DebugEntryRow : public Component {
public:
    Ref<Text> labelText, nameText, valueText;
    Ref<Button> runButton, minusButton, plusButton, timesTenButton, previousButton, nextButton;
    Ref<Toggle> toggle;

    void Init(const Option& option);
    /// Shows the value as it is now, wherever it was changed.
    void Refresh();
    const std::string& optionName() const { return m_Name; }

    COMPONENT(DebugEntryRow, Component,
              FIELDS(labelText, nameText, valueText, runButton, minusButton, plusButton, timesTenButton, previousButton,
                     nextButton, toggle),
              ACTIONS(Refresh))

protected:
    void OnCreated() override;

private:
    const Option* option() const;
    void Run();
    void Step(double by);
    void TimesTen();
    void Turn(int by);
    void OnToggle(bool on);

    std::string m_Name;
};
