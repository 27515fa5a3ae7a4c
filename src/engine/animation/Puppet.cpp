/*
 * Binds the channels of an animation to joints, colours, numbers, sprites and active flags below a
 * root, then writes poses to them. The constructor fills one list for each kind of target; after
 * that a pose goes from StartPose, through the clips laid over it, to Apply, which reads m_Values
 * by channel index. Targets hold raw field pointers, so the owner reference is checked before a
 * field is read or written. Colours, numbers and sprites remember what was last written: a field
 * that differs was set by other code and gives a new rest value. FindFaults reuses the binding to
 * report what is lacking.
 */
#include "engine/animation/Puppet.h"

#include <set>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Prefetch.h"
#include "engine/render/DrawGroup.h"

using Property = Channel::Property;

namespace {

/// The element of `list` that `matches`, added if there is none.
template <class T, class Predicate>
T& FindOrAdd(std::vector<T>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found != list.end() ? *found : list.emplace_back();
}

bool Receives(const SceneObject& object, std::string_view action) {
    return std::ranges::any_of(object.Components(),
                               [action](const auto& component) { return component->Type().FindAction(action); });
}

/// Splits "Shake(Strong)" into the action and its argument.
std::pair<std::string_view, std::string_view> SplitCall(std::string_view call) {
    const size_t open = call.find('(');
    if (open == std::string_view::npos) return {call, {}};
    // For "Shake(Strong)" open is 5, so 13 - 5 - 2 = 6 characters remain; the last character is
    // taken to be the closing bracket.
    return {call.substr(0, open), call.substr(open + 1, call.size() - open - 2)};
}

}  // namespace

Puppet::Puppet(const Animation& animation, SceneObject& root) : m_Animation(&animation) {
    const size_t channels = animation.channels.size();
    // The second half keeps the neutral values, from which StartPose refills the first.
    m_Values.resize(2 * channels);
    for (int index = 0; const Channel& channel : animation.channels) {
        const auto slot = static_cast<size_t>(index);
        m_Values[slot] = m_Values[channels + slot] = Channel::Neutral(channel.property);
        SceneObject* part = FindPart(root, channel.part);
        // An optional channel is still bound where it can be; only its fault is left out.
        if (!(part && Bind(index, *part)) && !channel.optional) {
            m_Faults.push_back(part ? fmt::format("'{}' has nothing that its track could drive", part->Name())
                                    : fmt::format("there is no part '{}'", channel.part));
        }
        ++index;
    }
}

SceneObject* Puppet::FindPart(SceneObject& root, const std::string& part) {
    return part.empty() ? &root : root.FindDescendant(part).Get();
}

bool Puppet::Bind(int channel, SceneObject& part) {
    const Channel& wanted = m_Animation->channels[channel];
    switch (wanted.property) {
        // A float field named opacity wins; only without one does the fade go to the alpha of the
        // colours.
        case Property::Opacity: return BindNumber(channel, part, "opacity") || BindPaints(channel, part);
        case Property::Red:
        case Property::Green:
        case Property::Blue: return BindPaints(channel, part);
        case Property::Field: return BindNumber(channel, part, wanted.field);
        case Property::Sprite: return BindPicture(channel, part);
        case Property::Active: m_Switches.push_back({&part, channel, part.IsActive()}); return true;
        default: BindJoint(channel, part); return true;
    }
}

void Puppet::BindJoint(int channel, SceneObject& part) {
    const Property property = m_Animation->channels[channel].property;
    Joint& joint = FindOrAdd(m_Joints, [&part](const Joint& it) { return it.object == &part; });
    if (!joint.object) joint = {.object = &part, .address = &part, .first = m_JointChannels.size()};
    // Each joint's channels lie in one unbroken run, and the runs follow the order of the joints.
    // Inserting here pushes the later runs back by one, which the loop below makes good: with runs
    // at 0 and 2, a channel added to the first joint moves the second to 3.
    m_JointChannels.insert(m_JointChannels.begin() + static_cast<std::ptrdiff_t>(joint.first), {channel, property});
    ++joint.count;
    joint.keyedProperties |= 1U << static_cast<unsigned>(property);
    for (Joint* later = &joint + 1; later != m_Joints.data() + m_Joints.size(); ++later) ++later->first;
}

bool Puppet::BindPaints(int channel, SceneObject& object) {
    const auto bind = [&](Component& component) {
        auto* color = component.FindField<Color>("color");
        if (!color) return false;
        Paint& paint = FindOrAdd(m_Paints, [color](const Paint& it) { return it.field == color; });
        if (!paint.field) paint.first = m_PaintChannels.size();
        // Only the base part is assigned, so first and count survive when a further channel finds
        // the same colour.
        static_cast<Keyed<Color>&>(paint) = {&component, color, *color, *color};
        // Appending at the end of the run keeps the channels in binding order; the runs of later
        // paints then start one further on.
        m_PaintChannels.insert(m_PaintChannels.begin() + static_cast<std::ptrdiff_t>(paint.first + paint.count),
                               channel);
        ++paint.count;
        for (Paint* later = &paint + 1; later != m_Paints.data() + m_Paints.size(); ++later) ++later->first;
        return true;
    };
    // A group's colour already covers all that is below it.
    if (Component* group = object.Get(DrawGroup::StaticType()); group && bind(*group)) return true;
    bool found = false;
    for (const auto& component : object.Components()) found |= bind(*component);
    // Without a group colour the channel has to reach each colour below by itself; one hit
    // anywhere counts as bound.
    for (SceneObject* child : object.Children()) found |= BindPaints(channel, *child);
    return found;
}

bool Puppet::BindNumber(int channel, SceneObject& part, std::string_view field) {
    for (const auto& component : part.Components()) {
        if (auto* number = component->FindField<float>(field)) {
            m_Numbers.push_back({{component.get(), number, *number, *number}, channel});
            return true;
        }
    }
    return false;
}

bool Puppet::BindPicture(int channel, SceneObject& part) {
    for (const auto& component : part.Components()) {
        if (auto* sprite = component->FindField<SpritePtr>("sprite")) {
            m_Pictures.push_back({{component.get(), sprite, *sprite, *sprite}, channel});
            m_Pictures.back().frames.resize(m_Animation->sprites.size());
            return true;
        }
    }
    return false;
}

std::span<float> Puppet::StartPose() {
    const size_t channels = m_Values.size() / 2;
    // Without this refill, channels that no clip writes this time would keep the values of the
    // last pose.
    std::copy_n(m_Values.begin() + static_cast<std::ptrdiff_t>(channels), channels, m_Values.begin());
    return Values();
}

void Puppet::Prefetch(int steps) const {
    if (steps > 1) {
        ::Prefetch(m_Values.data());
        ::Prefetch(m_Values.data() + m_Values.size() / 2);
        ::Prefetch(m_Joints.data(), m_Joints.size() * sizeof(Joint));
        ::Prefetch(m_JointChannels.data());
        ::Prefetch(m_Paints.data(), m_Paints.size() * sizeof(Paint));
        ::Prefetch(m_PaintChannels.data());
        ::Prefetch(m_Pictures.data(), m_Pictures.size() * sizeof(Picture));
        // The second step follows pointers stored in these lists, so it is left to a later call,
        // when the lists have arrived.
        return;
    }
    for (const Joint& joint : m_Joints) {
        joint.object.PrefetchSlot();
        ::Prefetch(joint.address, sizeof(SceneObject));
    }
    for (const Paint& paint : m_Paints) {
        paint.owner.PrefetchSlot();
        ::Prefetch(paint.field);
    }
    for (const Picture& picture : m_Pictures) {
        picture.owner.PrefetchSlot();
        ::Prefetch(picture.field);
        ::Prefetch(picture.frames.data());
    }
}

void Puppet::Apply() {
    for (const Joint& joint : m_Joints) Apply(joint);
    for (Paint& paint : m_Paints) Apply(paint);
    for (Number& number : m_Numbers) Apply(number);
    for (Picture& picture : m_Pictures) Apply(picture);
    // Last, because showing and hiding run other components' callbacks.
    for (Switch& toggle : m_Switches) Apply(toggle);
}

void Puppet::Apply(const Joint& joint) const {
    SceneObject* object = joint.object;
    if (!object) return;
    Pose pose = object->AnimatedPose();
    // Indexed by the number of the property, so the order here must match the first five entries
    // of Channel::Property.
    const std::array targets{&pose.offset.x, &pose.offset.y, &pose.rotation, &pose.scale.x, &pose.scale.y};
    // Properties that are not keyed here may belong to another animator.
    unsigned unwritten = joint.keyedProperties;
    for (const auto [channel, property] : std::span(m_JointChannels).subspan(joint.first, joint.count)) {
        const auto slot = static_cast<unsigned>(property);
        const float value = m_Values[channel];
        float& target = *targets[slot];
        // The first channel of a property replaces what the pose holds, and further ones combine
        // with it: 10 and then 5 give 15 where the property adds and 50 where it multiplies.
        target = unwritten >> slot & 1 ? value : Channel::Adds(property) ? target + value : target * value;
        unwritten &= ~(1U << slot);
    }
    object->SetAnimatedPose(pose);
}

void Puppet::Apply(Paint& paint) const {
    if (!paint.owner) return;
    // Component by component, since code often changes the colour or the opacity alone.
    static constexpr std::array k_Components{&Color::r, &Color::g, &Color::b, &Color::a};
    for (const auto component : k_Components) {
        // With rest 1 and written 0.5, a component found at 0.8 was set from outside: rest becomes
        // 0.8, and a channel at 0.5 then yields 0.4. Starting from rest, not from the field, keeps
        // the factors from piling up from one pose to the next.
        if (paint.field->*component != paint.written.*component) paint.rest.*component = paint.field->*component;
    }
    Color color = paint.rest;
    for (const int channel : std::span(m_PaintChannels).subspan(paint.first, paint.count)) {
        // Red, Green, Blue and Opacity must follow one another in Channel::Property for this to
        // pick r, g, b and a.
        const auto slot =
            static_cast<size_t>(m_Animation->channels[channel].property) - static_cast<size_t>(Property::Red);
        color.*k_Components[slot] = Clamp01(color.*k_Components[slot] * m_Values[channel]);
    }
    *paint.field = paint.written = color;
}

void Puppet::Apply(Number& number) const {
    if (!number.owner) return;
    if (*number.field != number.written) number.rest = *number.field;
    float value = m_Values[number.channel];
    // Opacity scales the rest value, while a plain field is replaced by the channel's value;
    // k_Unkeyed puts the rest value back.
    if (m_Animation->channels[number.channel].property == Property::Opacity) value = Clamp01(number.rest * value);
    *number.field = number.written = value == Channel::k_Unkeyed ? number.rest : value;
}

void Puppet::Apply(Picture& picture) const {
    if (!picture.owner) return;
    if (*picture.field != picture.written) {
        // Names that begin with '*' are built from the rest sprite, so a new one makes the frames
        // found so far stale.
        picture.rest = picture.written = *picture.field;
        std::ranges::fill(picture.frames, nullptr);
    }
    const float value = m_Values[picture.channel];
    // A reference, so that a sprite looked up below stays in frames for the next time.
    SpritePtr& wanted = value == Channel::k_Unkeyed ? picture.rest : picture.frames[static_cast<size_t>(value)];
    if (!wanted && value != Channel::k_Unkeyed) wanted = Assets::Get<Sprite>(FrameName(picture, value));
    if (wanted != picture.written) *picture.field = picture.written = wanted;
}

void Puppet::Apply(Switch& toggle) const {
    const float value = m_Values[toggle.channel];
    // Once released, the object is left alone, so that other code can switch it.
    if (!toggle.object || (value == Channel::k_Unkeyed && toggle.value == value)) return;
    // The rest state is taken when keying begins: an inactive object keyed to 1 is shown, and
    // becomes inactive again when the value returns to k_Unkeyed.
    if (std::exchange(toggle.value, value) == Channel::k_Unkeyed) toggle.rest = toggle.object->IsActive();
    toggle.object->SetActive(value == Channel::k_Unkeyed ? toggle.rest : value != 0);
}

std::string Puppet::FrameName(const Picture& picture, float value) const {
    const std::string& name = m_Animation->sprites[static_cast<size_t>(value)];
    if (!name.starts_with('*') || !picture.rest) return name;
    // With the rest sprite "hero_idle", "*_run" becomes "hero_run". A rest name without '_' is
    // kept whole, since rfind then gives npos.
    return picture.rest->name.substr(0, picture.rest->name.rfind('_')) + name.substr(1);
}

void Puppet::Send(const ClipEvent& event, SceneObject& root) {
    const SceneObject* part = FindPart(root, event.part);
    if (!part) return;
    const auto [action, argument] = SplitCall(event.action);
    // By index: the action may add components.
    for (size_t index = 0; index < part->Components().size(); ++index) {
        Component& component = *part->Components()[index];
        Guarded(&component, [&] { component.RunAction(action, argument); });
    }
}

void Puppet::FindMissingFrames(const Clip& clip) {
    for (const Track& track : clip.tracks) {
        const auto picture = std::ranges::find(m_Pictures, track.channel, &Picture::channel);
        if (picture == m_Pictures.end()) continue;
        for (const Curve::Key& key : track.curve.keys) {
            if (key.value == Channel::k_Unkeyed) continue;
            const std::string name = FrameName(*picture, key.value);
            if (!Assets::FindEntry(Sprite::k_Kind, name))
                m_Faults.push_back(fmt::format("there is no sprite '{}'", name));
        }
    }
}

std::vector<std::string> Puppet::FindFaults(const Animation& animation, SceneObject& root) {
    // Binding writes nothing to the objects, and leaves its own faults in the list that the checks
    // below add to.
    Puppet puppet(animation, root);
    std::vector<std::string>& faults = puppet.m_Faults;
    puppet.FindMissingFrames(animation.always);
    for (const AnimationState& state : animation.states) {
        puppet.FindMissingFrames(state.clip);
        for (const ClipEvent& event : state.clip.events) {
            const SceneObject* part = FindPart(root, event.part);
            if (part && Receives(*part, SplitCall(event.action).first)) continue;
            faults.push_back(fmt::format("nothing receives the event '{}' of state '{}'", event.action, state.name));
        }
        for (const std::string& name : state.behaviours) {
            if (!StateBehaviour::Create(name)) faults.push_back(fmt::format("there is no state behaviour '{}'", name));
        }
    }
    // The set sorts the messages and folds repeats, such as one missing sprite named by several
    // clips.
    std::set<std::string> distinct;
    for (const std::string& fault : faults) distinct.insert(fmt::format("animation '{}': {}", animation.name, fault));
    return {distinct.begin(), distinct.end()};
}
