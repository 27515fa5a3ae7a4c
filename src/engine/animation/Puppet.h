#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

/// Ties an animation's channels to the objects and fields below one root, and writes poses to them.
///
/// It touches only what the animation keys somewhere. When other code sets such a field, that becomes its rest value.
class Puppet {
public:
    Puppet() = default;
    Puppet(const Animation& animation, SceneObject& root);

    /// One number a channel, all neutral, for clips to be laid over before `Apply`.
    std::span<float> StartPose();
    std::span<float> Values() { return std::span(m_Values).first(m_Values.size() / 2); }
    void Apply();
    /// Asks for the memory that posing reads, ahead of time (see Prefetch.h): at 2 its lists, at 1 what they name,
    /// which are there by then.
    void Prefetch(int steps) const;

    /// Calls the event's action on every component of its part that has it.
    static void Send(const ClipEvent& event, SceneObject& root);

    /// Everything that the animation names and the objects lack: parts, fields, sprites, receivers, behaviours.
    static std::vector<std::string> FindFaults(const Animation& animation, SceneObject& root);

private:
    struct Joint {
        Ref<SceneObject> object;
        /// Only to ask for its memory ahead of time, which is harmless once it is gone.
        const SceneObject* address = nullptr;
        /// Into `m_JointChannels`. A part that goes by two names ("Arm", "Body/Arm") has a property twice.
        size_t first = 0, count = 0;
        unsigned keyedProperties = 0;
    };

    struct JointChannel {
        int channel;
        Channel::Property property;
    };

    template <class T>
    struct Keyed {
        Ref<Component> owner;
        T* field = nullptr;
        T rest{}, written{};
    };

    /// Fades and tints reach down the tree, so several channels may multiply one colour.
    struct Paint : Keyed<Color> {
        /// Into `m_PaintChannels`.
        size_t first = 0, count = 0;
    };

    struct Number : Keyed<float> {
        int channel = 0;
    };

    struct Picture : Keyed<SpritePtr> {
        int channel = 0;
        std::vector<SpritePtr> frames;  ///< Looked up on first use.
    };

    struct Switch {
        Ref<SceneObject> object;
        int channel = 0;
        bool rest = true;
        float value = Channel::k_Unkeyed;
    };

    static SceneObject* FindPart(SceneObject& root, const std::string& part);
    /// False when the part has nothing that the channel could drive.
    bool Bind(int channel, SceneObject& part);
    void BindJoint(int channel, SceneObject& part);
    bool BindPaints(int channel, SceneObject& object);
    bool BindNumber(int channel, SceneObject& part, std::string_view field);
    bool BindPicture(int channel, SceneObject& part);

    void Apply(const Joint& joint) const;
    void Apply(Paint& paint) const;
    void Apply(Number& number) const;
    void Apply(Picture& picture) const;
    void Apply(Switch& toggle) const;

    std::string FrameName(const Picture& picture, float value) const;
    void FindMissingFrames(const Clip& clip);

    const Animation* m_Animation = nullptr;
    /// One number a channel for the pose, followed by one a channel that leaves the rest pose as it is, which each pose
    /// starts from: posing reads both, so they share one block.
    std::vector<float> m_Values;
    std::vector<Joint> m_Joints;
    std::vector<JointChannel> m_JointChannels;
    std::vector<Paint> m_Paints;
    /// Each paint's channels in turn, in one block rather than one for each paint.
    std::vector<int> m_PaintChannels;
    std::vector<Number> m_Numbers;
    std::vector<Picture> m_Pictures;
    std::vector<Switch> m_Switches;
    std::vector<std::string> m_Faults;
};
