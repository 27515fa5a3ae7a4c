/*
 * Turns XML elements into the tracks and events of a clip, and enters the channels and sprites
 * they name in the animation's own lists. ReadTiming and ReadElement fill the clip, and Finish
 * comes last because it measures what they left there. Tracks written out and tracks copied from
 * another animation both end in AddTrack, which mirrors, delays and numbers them. Bad input
 * throws, and the clip and the lists then keep what was added before.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/animation/KeyText.h"
#include "engine/assets/Assets.h"
#include "engine/core/Parse.h"

namespace {

using Property = Channel::Property;

// The position in a list is the component that ReadValue picks from the text: a Move key of "3,5"
// gives X 3 and Y 5. Tint must therefore stay in the order red, green, blue.
const std::map<std::string_view, std::vector<Property>> k_TrackKinds = {
    {"Move", {Property::X, Property::Y}},
    {"MoveX", {Property::X}},
    {"MoveY", {Property::Y}},
    {"Rotate", {Property::Rotation}},
    {"Scale", {Property::ScaleX, Property::ScaleY}},
    {"ScaleX", {Property::ScaleX}},
    {"ScaleY", {Property::ScaleY}},
    {"Tint", {Property::Red, Property::Green, Property::Blue}},
    {"Fade", {Property::Opacity}},
    {"Show", {Property::Active}},
    {"Sprite", {Property::Sprite}},
    {"Fill", {Property::Field}},
    {"Field", {Property::Field}},
};

/// One of the parts that an element's `part` and `pair` name.
struct Target {
    std::string part;
    bool optional = false;
    // Set for the R half of a pair, for which AddTrack turns sideways movement and rotation
    // around.
    bool mirrored = false;
    float delay = 0;
};

std::vector<Target> TargetsOf(const pugi::xml_node& element) {
    const float lag = ClipReader::Number(element, "lag", 0);
    const float sideLag = ClipReader::Number(element, "sideLag", 0);
    float delay = ClipReader::Number(element, "at", 0);
    std::vector<Target> targets;
    for (const char* attribute : {"part", "pair"}) {
        for (std::string_view name : SplitWords(element.attribute(attribute).value())) {
            const bool optional = name.ends_with('?');
            // The mark has to go before L or R is appended, and then holds for both halves.
            if (optional) name.remove_suffix(1);
            if (std::string_view(attribute) == "pair") {
                targets.push_back({fmt::format("{}L", name), optional, false, delay});
                targets.push_back({fmt::format("{}R", name), optional, true, delay + sideLag});
            } else {
                targets.push_back({std::string(name), optional, false, delay});
            }
            delay += lag;
        }
    }
    // Without a name the element drives the animated object itself, which an empty part stands
    // for.
    if (targets.empty()) targets.push_back({.delay = delay});
    return targets;
}

float ColorComponent(std::string_view text, size_t component) {
    const auto color = Parse<Color>(text);
    return std::array{color.r, color.g, color.b}.at(component);
}

/// Events of the same moment keep the order in which they were written.
void AddEvent(Clip& clip, const ClipEvent& event) {
    // Events at the end carry the largest float as their time, so they sort behind all timed ones.
    clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time), event);
}

void ReadEvents(const pugi::xml_node& element, Clip& clip) {
    ClipReader::RefuseOtherAttributes(element, {"at", "call", "part"});
    const auto times = SplitWords(element.attribute("at").value());
    const auto actions = SplitWords(element.attribute("call").value());
    if (times.empty() || actions.empty()) throw std::invalid_argument("<Event> needs 'at' and 'call'");
    // Each time is combined with each action: two times and two actions make four events.
    for (const std::string_view time : times) {
        for (const std::string_view action : actions) {
            AddEvent(clip, {time == "end" ? ClipEvent::k_AtEnd : Parse<float>(time), std::string(action),
                            element.attribute("part").value()});
        }
    }
}

}  // namespace

void ClipReader::ReadTiming(const pugi::xml_node& element, Clip& clip) {
    // A missing attribute leaves the clip's present setting alone.
    clip.loop = element.attribute("loop").as_bool(clip.loop);
    if (!element.attribute("length")) return;
    clip.length = Number(element, "length", 0);
    clip.hasFixedLength = true;
    if (clip.length < 0) throw std::invalid_argument("a length cannot be negative");
}

void ClipReader::ReadElement(const pugi::xml_node& element, Clip& clip) {
    const std::string_view tag = element.name();
    if (tag == "Event") {
        ReadEvents(element, clip);
    } else if (tag == "Use") {
        ReadUse(element, clip);
    } else {
        ReadTracks(element, clip);
    }
}

// Takes the longest track or event unless the length was given. Keys that end at 1 with a delay of
// 0.5 make a clip of 1.5 seconds, but a loop of 1, since a loop wraps the delayed part round to
// its start.
void ClipReader::Finish(Clip& clip) {
    if (!clip.hasFixedLength) {
        for (const Track& track : clip.tracks) {
            const float duration = track.curve.keys.empty() ? track.period : track.curve.duration();
            clip.length = std::max(clip.length, duration + (clip.loop ? 0 : track.delay));
        }
        for (const ClipEvent& event : clip.events) {
            // An event at the end follows the length and must not set it, or the clip would last
            // for the largest float.
            if (event.time != ClipEvent::k_AtEnd) clip.length = std::max(clip.length, event.time);
        }
    }
    // A wave without a period is divided by the clip's length when sampled, so that must not be
    // zero.
    if (clip.length == 0 && std::ranges::any_of(clip.tracks, &Track::isWave)) {
        throw std::invalid_argument("a wave needs a period, or a clip with a length");
    }
}

void ClipReader::RefuseOtherAttributes(const pugi::xml_node& element, std::initializer_list<std::string_view> known) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::find(known, attribute.name()) == known.end()) {
            throw std::invalid_argument(fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()));
        }
    }
}

// Only a missing attribute gives the fallback; one that is present but empty is still parsed.
float ClipReader::Number(const pugi::xml_node& element, const char* attribute, float fallback) {
    const pugi::xml_attribute found = element.attribute(attribute);
    return found ? Parse<float>(found.value()) : fallback;
}

void ClipReader::ReadTracks(const pugi::xml_node& element, Clip& clip) {
    const auto kind = k_TrackKinds.find(element.name());
    if (kind == k_TrackKinds.end()) throw std::invalid_argument(fmt::format("unknown element <{}>", element.name()));
    RefuseOtherAttributes(element,
                          {"part", "pair", "keys", "ease", "wave", "period", "phase", "at", "lag", "sideLag", "name"});
    const std::string field = kind->first == "Fill" ? "fill" : element.attribute("name").value();
    for (size_t component = 0; component < kind->second.size(); ++component) {
        const Property property = kind->second[component];
        const Track track = ReadTrack(element, property, component);
        // Each target gets its own copy of the track, so mirroring one side leaves the other as it
        // was.
        for (const Target& target : TargetsOf(element)) {
            AddTrack(clip, track, {target.part, property, field, target.optional}, target.mirrored, target.delay);
        }
    }
}

// Copies the clip of another animation's state, the first one if none is named, once for each
// target. Channel and sprite numbers count in the source's lists, so they are looked up again in
// this animation's.
void ClipReader::ReadUse(const pugi::xml_node& element, Clip& clip) {
    RefuseOtherAttributes(element, {"animation", "state", "part", "pair", "at", "lag", "sideLag"});
    const auto source = Assets::Get<Animation>(element.attribute("animation").value());
    const pugi::xml_attribute stateName = element.attribute("state");
    const int state = stateName ? source->FindState(stateName.value()) : 0;
    if (state < 0) throw std::invalid_argument(fmt::format("'{}' has no state '{}'", source->name, stateName.value()));
    const Clip& used = source->states[state].clip;

    for (const Target& target : TargetsOf(element)) {
        // The slash is only put between two names: "Body" and "Arm" give "Body/Arm", while an
        // empty side gives the other alone.
        const auto below = [&target](const std::string& part) {
            return target.part.empty() || part.empty() ? target.part + part : target.part + "/" + part;
        };
        for (Track track : used.tracks) {
            Channel channel = source->channels[track.channel];
            channel.part = below(channel.part);
            channel.optional |= target.optional;
            // A period of 0 means once a clip, so it is fixed here to the used clip's length
            // before the track joins a clip that may last longer or shorter.
            if (track.period == 0) track.period = used.length;
            for (Curve::Key& key : track.curve.keys) {
                // An unkeyed value is no index into the sprites and has to pass through unchanged.
                if (track.property != Property::Sprite || key.value == Channel::k_Unkeyed) continue;
                const std::string& sprite = source->sprites[static_cast<size_t>(key.value)];
                key.value = static_cast<float>(IndexOrAppend(m_Animation.sprites, sprite));
            }
            AddTrack(clip, std::move(track), channel, target.mirrored, target.delay);
        }
        for (const ClipEvent& event : used.events) {
            // TimeOf settles an event at the end to the used clip's length: with 2 seconds and a
            // delay of 0.5 it comes at 2.5, not at the end of the new clip.
            AddEvent(clip, {used.TimeOf(event) + target.delay, event.action, below(event.part)});
        }
    }
}

Track ClipReader::ReadTrack(const pugi::xml_node& element, Property property, size_t component) {
    Track track{.property = property};
    // Sprite values are indices, and a blend of two would name an unrelated sprite, so these keys
    // step whatever `ease` says.
    const bool jumps = property == Property::Active || property == Property::Sprite;
    const Ease ease = Parse<Ease>(element.attribute("ease").as_string("smooth"));
    const std::string_view keys = element.attribute("keys").value();

    if (const pugi::xml_attribute wave = element.attribute("wave")) {
        // A wave swings around the neutral value, and a replacing channel has no such number.
        if (Channel::Replaces(property)) throw std::invalid_argument(fmt::format("<{}> cannot wave", element.name()));
        track.isWave = true;
        track.amplitude = ReadValue(wave.value(), property, component);
        track.period = Number(element, "period", 0);
        track.phase = Number(element, "phase", 0);
        // The keys of a wave are strengths, not values of the property, so they are read as plain
        // numbers and may be missing.
        track.curve = Curve::Parse(keys, ease);
        return track;
    }

    std::vector<Curve::Key>& list = track.curve.keys;
    for (const KeyText& key : ReadKeyList(keys, ease)) {
        list.push_back({key.time, ReadValue(key.value, property, component), jumps ? Ease::Step : key.ease});
    }
    if (list.empty()) throw std::invalid_argument(fmt::format("<{}> needs 'keys' or 'wave'", element.name()));
    // Starts the track from the rest pose: Move with its first key at 1 second sets out from 0 at
    // time 0. Show and Sprite get the unkeyed value, which Sample skips until the first key. A
    // field can be eased, and would blend that huge negative number into its own.
    if (list.front().time > 0 && property != Property::Field)
        list.insert(list.begin(), {0, Channel::Neutral(property)});
    return track;
}

float ClipReader::ReadValue(std::string_view text, Property property, size_t component) {
    if (property == Property::Sprite) return static_cast<float>(IndexOrAppend(m_Animation.sprites, std::string(text)));
    if (property >= Property::Red && property <= Property::Blue) return ColorComponent(text, component);
    // "x,y", or one number for both.
    const auto numbers = SplitWords(text, ",");
    if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument(fmt::format("bad value '{}'", text));
    // A single number serves both components: "2" scales X and Y by 2, "2,3" by 2 and 3.
    return Parse<float>(numbers[std::min(component, numbers.size() - 1)]);
}

void ClipReader::AddTrack(Clip& clip, Track track, const Channel& channel, bool mirrored, float delay) {
    if (mirrored && (track.property == Property::X || track.property == Property::Rotation)) {
        track.amplitude = -track.amplitude;
        // A wave is turned around by its amplitude alone; negating its strengths as well would
        // cancel that out.
        for (Curve::Key& key : track.curve.keys) key.value = track.isWave ? key.value : -key.value;
    }
    track.channel = IndexOrAppend(m_Animation.channels, channel);
    // Channels compare equal whatever their `optional`, so one track that requires the part makes
    // the shared channel required.
    m_Animation.channels[track.channel].optional &= channel.optional;
    // Added, because a track from ReadUse brings a delay of its own: 0.2 used at 0.5 starts at
    // 0.7.
    track.delay += delay;
    clip.tracks.push_back(std::move(track));
}
