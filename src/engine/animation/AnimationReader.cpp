/*
 * Builds an Animation from its XML element. Loading finds the element by name, and the reader
 * fills in states and transitions, starting from a copy of the base if one is named. Targets are
 * kept as names while reading and become indices in a last pass, once all states are known. The
 * reader remembers the element it is at, so that an exception from any depth can be reported with
 * its line.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipReader.h"
#include "engine/animation/KeyText.h"
#include "engine/assets/Assets.h"
#include "engine/core/Parse.h"

namespace {

/// Reads the states and transitions of an <Animation> on top of whatever its base already put there.
class AnimationReader {
public:
    // The clip reader is bound to the same Animation object, so a base must be copied into that
    // object and not replace it.
    explicit AnimationReader(Animation& animation) : m_Animation(animation), m_Clips(animation) {}

    /// Where in the file the element being read starts.
    std::ptrdiff_t Offset() const { return m_Current.offset_debug(); }

    void Read(const pugi::xml_node& root) {
        m_Current = root;
        // The base is shared by all who use it, hence the copy. What follows adds to the inherited
        // states, parameters and transitions or overrides their settings.
        if (const pugi::xml_attribute base = root.attribute("base"))
            m_Animation = *Assets::Get<Animation>(base.value());
        m_Animation.name = root.attribute("name").value();
        m_Animation.fade = ClipReader::Number(root, "fade", m_Animation.fade);
        // Without a <State> child, the root itself describes the only state. A base with two or
        // more states rules this short form out, as it would be unclear which state the root's
        // attributes mean.
        if (!root.child("State") && m_Animation.states.size() <= 1) {
            ClipReader::RefuseOtherAttributes(root, {"name", "base", "length", "loop", "next", "with", "randomStart"});
            // A state inherited from a one-state base keeps the base's name; only a new one is
            // named after this animation.
            if (m_Animation.states.empty()) m_Animation.states.push_back({.name = m_Animation.name});
            ReadState(root, m_Animation.states.front());
        } else {
            ClipReader::RefuseOtherAttributes(root, {"name", "base", "fade"});
            for (const pugi::xml_node element : root.children()) ReadMachineElement(element);
        }
        // Linking no longer knows which element a transition came from, so its mistakes are
        // reported at the root's line.
        m_Current = root;
        Finish();
    }

private:
    void ReadMachineElement(const pugi::xml_node& element) {
        m_Current = element;
        const std::string_view tag = element.name();
        if (tag == "State") {
            ClipReader::RefuseOtherAttributes(
                element, {"name", "length", "loop", "next", "on", "with", "fade", "final", "randomStart"});
            ReadState(element, StateNamed(element.attribute("name").value()));
        } else if (tag == "Any") {
            ReadTransitions(element, m_Animation.anyStateTransitions);
        } else if (tag == "Entry") {
            ReadTransitions(element, m_Animation.entryTransitions);
        } else if (tag == "Always") {
            ClipReader::RefuseOtherAttributes(element, {"length"});
            ClipReader::ReadTiming(element, m_Animation.always);
            for (const pugi::xml_node child : element.children()) m_Clips.ReadElement(child, m_Animation.always);
            if (!m_Animation.always.events.empty()) throw std::invalid_argument("<Always> cannot hold events");
        } else {
            throw std::invalid_argument(fmt::format("<{}> belongs inside a <State>", tag));
        }
    }

    // Returns an inherited or earlier state of this name to be extended, else appends a new one.
    // The reference lasts only until the next append, which may move the vector's elements.
    AnimationState& StateNamed(std::string_view name) {
        if (name.empty()) throw std::invalid_argument("<State> needs a name");
        const int index = m_Animation.FindState(name);
        if (index >= 0) return m_Animation.states[index];
        return m_Animation.states.emplace_back(AnimationState{.name = std::string(name)});
    }

    void ReadState(const pugi::xml_node& element, AnimationState& state) {
        ClipReader::ReadTiming(element, state.clip);
        state.fade = ClipReader::Number(element, "fade", state.fade);
        state.isFinal = element.attribute("final").as_bool(state.isFinal);
        state.randomStart = element.attribute("randomStart").as_bool(state.randomStart);
        for (const std::string_view name : SplitWords(element.attribute("with").value())) {
            state.behaviours.emplace_back(name);
        }
        // List order is priority when transitions are tried: inherited ways come first, then those
        // in 'on', then the <Go> children.
        ReadShorthand(element.attribute("on").value(), {}, state.transitions);
        for (const pugi::xml_node child : element.children()) {
            m_Current = child;
            if (std::string_view(child.name()) == "Go") {
                ReadTransitions(child, state.transitions);
            } else {
                m_Clips.ReadElement(child, state.clip);
            }
        }
        // 'next' replaces the unconditional way out at the clip's end, such as one from the base.
        // Left in place, the older one would stand earlier in the list and win. Conditional ways
        // at the end stay and are tried before the new one.
        if (const pugi::xml_attribute next = element.attribute("next")) {
            std::erase_if(state.transitions, [](const Transition& way) { return way.atEnd && way.conditions.empty(); });
            state.transitions.push_back({.targetName = next.value(), .atEnd = true});
        }
    }

    void ReadTransitions(const pugi::xml_node& element, std::vector<Transition>& list) {
        ClipReader::RefuseOtherAttributes(element, {"on", "to", "when", "atEnd", "fade"});
        Transition transition{.targetName = element.attribute("to").value(),
                              .atEnd = element.attribute("atEnd").as_bool(),
                              .fade = ClipReader::Number(element, "fade", -1)};
        for (const std::string_view text : SplitWords(element.attribute("when").value())) {
            transition.conditions.push_back(ReadCondition(text));
        }
        // With 'on', every word yields a transition of its own that also carries the conditions of
        // 'when' and the other attributes.
        if (const pugi::xml_attribute on = element.attribute("on")) {
            ReadShorthand(on.value(), transition, list);
        } else if (transition.conditions.empty() && !transition.atEnd) {
            throw std::invalid_argument(fmt::format("<{}> needs 'on' or 'when'", element.name()));
        } else {
            list.push_back(std::move(transition));
        }
    }

    /// "Hit Active:Close": each condition leads to the state named after the colon, else to its namesake.
    void ReadShorthand(std::string_view text, const Transition& pattern, std::vector<Transition>& list) {
        for (const std::string_view word : SplitWords(text)) {
            const size_t colon = word.find(':');
            // For "Hit Active:Close", the first word has no colon and leads to state Hit on
            // parameter Hit, while the second tests Active and leads to Close. A target given by
            // 'to' holds for words without a colon. With neither, the whole word is the target,
            // signs included, so "Speed>2" would look for a state of that very name.
            Transition& transition = list.emplace_back(pattern);
            transition.conditions.push_back(ReadCondition(word.substr(0, colon)));
            if (colon != std::string_view::npos) transition.targetName = word.substr(colon + 1);
            if (transition.targetName.empty()) transition.targetName = word;
        }
    }

    Transition::Condition ReadCondition(std::string_view text) {
        using enum Transition::Condition::Test;
        // "!=" must be tried before "=". Otherwise "Speed!=2" would split at the "=" and test a
        // parameter called "Speed!".
        static constexpr std::pair<std::string_view, Transition::Condition::Test> k_Signs[] = {
            {"!=", NotEqual}, {"=", Equal}, {"<", Less}, {">", Greater}};
        for (const auto& [sign, test] : k_Signs) {
            if (const size_t at = text.find(sign); at != std::string_view::npos) {
                return {Parameter(text.substr(0, at)), test, Parse<float>(text.substr(at + sign.size()))};
            }
        }
        // "!Active" holds while Active is 0, and a bare "Active" while it is anything else.
        if (text.starts_with('!')) return {Parameter(text.substr(1)), Equal, 0};
        return {Parameter(text), NotEqual, 0};
    }

    // A parameter exists from its first mention in a condition. New names go after the inherited
    // ones, so the indices in copied conditions stay right.
    int Parameter(std::string_view name) { return IndexOrAppend(m_Animation.parameters, std::string(name)); }

    // Runs after all elements are read, so a transition may name a state that comes later in the
    // file. Inherited transitions are linked again by name.
    void Finish() {
        m_Animation.always.loop = true;
        ClipReader::Finish(m_Animation.always);
        Link(m_Animation.entryTransitions);
        Link(m_Animation.anyStateTransitions);
        for (AnimationState& state : m_Animation.states) {
            ClipReader::Finish(state.clip);
            Link(state.transitions);
        }
    }

    void Link(std::vector<Transition>& transitions) const {
        for (Transition& transition : transitions) {
            const std::string& name = transition.targetName;
            // These two words are taken before any state is looked up, so a transition cannot
            // reach a state called "stop" or "hide".
            if (name == "stop" || name == "hide") {
                transition.target = name == "stop" ? Transition::k_Stop : Transition::k_Hide;
                continue;
            }
            transition.target = m_Animation.FindState(name);
            if (transition.target < 0) throw std::invalid_argument(fmt::format("there is no state '{}'", name));
        }
    }

    Animation& m_Animation;
    ClipReader m_Clips;
    pugi::xml_node m_Current;
};

}  // namespace

Asset<Animation> Animation::Load(const AssetEntry& entry) {
    // The animations being read at this moment, outermost first. Reading a base can lead back
    // here, and meeting an entry that is still in the list means that the chain of bases is a
    // circle.
    static std::vector<const AssetEntry*> loading;
    if (std::ranges::count(loading, &entry) > 0) {
        throw std::invalid_argument(fmt::format("the animation '{}' is made of itself", entry.name));
    }

    const std::string text = entry.Read();
    const auto fault = [&](std::ptrdiff_t offset, std::string_view message) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::max<std::ptrdiff_t>(offset, 0), '\n');
        return std::invalid_argument(fmt::format("{}:{}: animation '{}': {}", entry.source, line, entry.name, message));
    };
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result)
        throw fault(result.offset, result.description());
    // One file may hold several animations, so the element is chosen by the entry's name.
    const pugi::xml_node root = document.document_element().find_child_by_attribute("name", entry.name.c_str());
    if (!root) throw fault(0, "the file does not hold it");

    const auto animation = std::make_shared<Animation>();
    AnimationReader reader(*animation);
    loading.push_back(&entry);
    try {
        reader.Read(root);
    } catch (const std::exception& mistake) {
        // The entry leaves the list on failure too, or a later attempt to load it would be taken
        // for a circle.
        loading.pop_back();
        throw fault(reader.Offset(), mistake.what());
    }
    loading.pop_back();
    return animation;
}
