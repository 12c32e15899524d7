#pragma once

#include "engine/scene/Fields.h"
#include "engine/time/Ease.h"

namespace hearthside {

/// Keyframes for the poses of some nodes.
struct Clip {
    enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    struct Key {
        float time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };
    struct Track {
        /// Below the player's node; empty for that node itself.
        std::string node;
        Channel channel;
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    /// The clip that follows when nothing else is queued.
    std::string next;
    std::vector<Track> tracks;
};

/// Plays the `<clip>`s of its node, one at a time. A clip that has ended holds its last pose. Poses are
/// worked out from the time only when somebody looks, so a clip costs nothing in a game that runs unseen.
class ClipPlayer : public Component {
public:
    static void Describe(Schema& schema);

    /// Starts a clip now and forgets the queue. Without `loops` the clip decides.
    void PlayClip(std::string_view name, std::optional<bool> loops = std::nullopt);
    /// Starts a clip when the one before it next reaches its end.
    void QueueClip(std::string_view name, std::optional<bool> loops = std::nullopt);
    /// Starts the current clip, or else the first, from its beginning.
    void Restart(std::optional<bool> loops = std::nullopt);
    /// Puts the nodes back at rest.
    void Stop();

    void Arrange() override;

protected:
    void OnEnable() override;

private:
    struct Playing {
        std::shared_ptr<const Clip> clip;
        bool loops;
        double start;
    };

    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    void CatchUp();
    void ShowPose(const Playing& playing);

    std::vector<std::shared_ptr<const Clip>> m_clips;
    /// Played whenever the node is shown.
    std::string m_firstClip;
    /// The current clip, then those that wait.
    std::vector<Playing> m_queue;
    std::vector<Ref<Node>> m_posed;
};

}  // namespace hearthside
