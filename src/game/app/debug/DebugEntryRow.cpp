/*
 * Shows one registry option and turns clicks on its controls into presses and writes. The row
 * keeps only the option's name and looks the option up again for each use, so it holds no pointer
 * that could go stale. Init must run before the row is of use, as it sets that name and picks the
 * controls for the option's kind. The click handlers do not redraw the row: DebugPanel calls
 * Refresh when the registry notifies its listener.
 */
#include "game/app/debug/DebugEntryRow.h"

#include <cmath>

#include "engine/core/OptionRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(DebugEntryRow)

namespace {
constexpr double k_TimesTen = 10;

std::string LabelOf(const std::string& name) {
    // A name without a text of its own is shown as it is, so a new entry needs no translation to
    // be usable.
    const std::string label = ToGameText("Debug_" + name);
    return label.empty() ? name : label;
}
}  // namespace

void DebugEntryRow::OnCreated() {
    runButton->onClick.Add(this, &DebugEntryRow::Run);
    minusButton->onClick.Add(this, [this] { Step(-1); });
    plusButton->onClick.Add(this, [this] { Step(1); });
    timesTenButton->onClick.Add(this, &DebugEntryRow::TimesTen);
    previousButton->onClick.Add(this, [this] { Turn(-1); });
    nextButton->onClick.Add(this, [this] { Turn(1); });
    toggle->onValueChanged.Add(this, &DebugEntryRow::OnToggle);
}

void DebugEntryRow::Init(const Option& option) {
    using Kind = Option::Kind;
    // Must be set before the Refresh at the end, which finds the option by this name.
    m_Name = option.name;
    Object().SetName(option.name);
    labelText->SetText(LabelOf(option.name));
    nameText->SetText(option.name);
    runButton->SetActive(option.kind == Kind::Action);
    toggle->SetActive(option.kind == Kind::Toggle);
    valueText->SetActive(option.kind == Kind::Number || option.kind == Kind::Choice || option.kind == Kind::ReadOnly);
    for (Button* step : {minusButton.Get(), plusButton.Get(), timesTenButton.Get()}) {
        step->SetActive(option.kind == Kind::Number);
    }
    previousButton->SetActive(option.kind == Kind::Choice);
    nextButton->SetActive(option.kind == Kind::Choice);
    Refresh();
}

const Option* DebugEntryRow::option() const {
    // Gives null when the registry has no such name, so callers check before use.
    return OptionRegistry::Current().Find(m_Name);
}

void DebugEntryRow::Refresh() {
    const Option* entry = option();
    if (!entry) return;
    switch (entry->kind) {
        case Option::Kind::Action: break;
        // A set that raised onValueChanged would run OnToggle and write the value straight back.
        case Option::Kind::Toggle: toggle->SetOnSilently(entry->read() != 0); break;
        case Option::Kind::Number: valueText->SetText(std::to_string(std::llround(entry->read()))); break;
        case Option::Kind::Choice: {
            const auto index = static_cast<std::size_t>(entry->read());
            // An index past the last choice shows an empty text instead of reading beyond the
            // list.
            valueText->SetText(index < entry->choices.size() ? entry->choices[index] : std::string());
            break;
        }
        case Option::Kind::ReadOnly: valueText->SetText(entry->show()); break;
    }
}

void DebugEntryRow::Run() {
    OptionRegistry::Current().Press(m_Name);
}

void DebugEntryRow::Step(double by) {
    // Steps from the value as it is now, not from the text shown, which is rounded.
    if (const Option* entry = option()) OptionRegistry::Current().Write(m_Name, entry->read() + by);
}

void DebugEntryRow::TimesTen() {
    // Together with the steps this reaches large numbers quickly: 1, times ten is 10, two steps up
    // make 12, times ten is 120. Zero stays zero.
    if (const Option* entry = option()) OptionRegistry::Current().Write(m_Name, entry->read() * k_TimesTen);
}

void DebugEntryRow::Turn(int by) {
    const Option* entry = option();
    // Without choices the remainder below would divide by zero.
    if (!entry || entry->choices.empty()) return;
    const auto count = static_cast<int>(entry->choices.size());
    // Wraps round at both ends. The count is added because a negative remainder stays negative in
    // C++: with 7 choices, going back from 0 gives (0 - 1 + 7) % 7 = 6, and going on from 6 gives
    // 14 % 7 = 0.
    const int index = (static_cast<int>(entry->read()) + by + count) % count;
    OptionRegistry::Current().Write(m_Name, index);
}

void DebugEntryRow::OnToggle(bool on) {
    OptionRegistry::Current().Write(m_Name, on ? 1 : 0);
}
