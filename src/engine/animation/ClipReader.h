#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/animation/Animation.h"

namespace pugi {
class xml_node;
}

/// Reads the elements that make up a clip (tracks, <Event>, <Use>), adding the channels they need to an animation.
class ClipReader {
public:
    explicit ClipReader(Animation& animation) : m_Animation(animation) {}

    /// Reads `length` and `loop`.
    static void ReadTiming(const pugi::xml_node& element, Clip& clip);
    void ReadElement(const pugi::xml_node& element, Clip& clip);

    /// Settles the clip's length, once everything was read.
    static void Finish(Clip& clip);

    /// Throws for an attribute outside `known`, so that a slip of the pen is not silently ignored.
    static void RefuseOtherAttributes(const pugi::xml_node& element, std::initializer_list<std::string_view> known);
    static float Number(const pugi::xml_node& element, const char* attribute, float fallback);

private:
    void ReadTracks(const pugi::xml_node& element, Clip& clip);
    void ReadUse(const pugi::xml_node& element, Clip& clip);
    Track ReadTrack(const pugi::xml_node& element, Channel::Property property, size_t component);
    float ReadValue(std::string_view text, Channel::Property property, size_t component);
    void AddTrack(Clip& clip, Track track, const Channel& channel, bool mirrored, float delay);

    Animation& m_Animation;
};

/// The index of `item` in `list`, to which it is added if need be.
template <class T>
int IndexOrAppend(std::vector<T>& list, const T& item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item) return static_cast<int>(i);
    }
    list.push_back(item);
    return static_cast<int>(list.size()) - 1;
}
