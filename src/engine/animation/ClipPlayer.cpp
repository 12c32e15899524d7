/*
 * Reads clips from templates and turns the current time into poses for nodes. ReadClip builds
 * shared, constant clips; PlayClip and QueueClip only note which clip starts when, in a queue
 * whose front is the current one. Arrange does the visible work: it puts the nodes posed last time
 * back at rest, lets CatchUp drop clips whose time has passed, and applies the front clip's
 * tracks. It turns itself off when the queue is empty, and QueueClip turns it on again.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "engine/scene/Schema.h"
#include "engine/time/Timeline.h"

namespace hearthside {
namespace {

const Registration<ClipPlayer> kRegistration("ClipPlayer");

// The position of a name here is cast to Clip::Channel, so the two must keep the same order.
constexpr std::array<std::string_view, 7> kChannelNames{"x",      "y",        "scale", "scaleX",
                                                        "scaleY", "rotation", "alpha"};

/// "time:value" or "time:value:ease", between blanks.
std::vector<Clip::Key> ReadKeys(std::string_view text, Ease usualEase, Binder& binder) {
    std::vector<Clip::Key> keys;
    for (const std::string_view word : Split(text, " \n")) {
        const std::vector<std::string_view> pieces = Split(word, ":");
        const std::optional<Ease> ease = pieces.size() == 3 ? EaseNamed(pieces[2]) : usualEase;
        if (pieces.size() < 2 || !ease)
            throw TemplateError(fmt::format("\"{}\" is not a key", word));
        Clip::Key& key = keys.emplace_back(Clip::Key{0, 0, *ease});
        Parse(pieces[0], binder, key.time);
        Parse(pieces[1], binder, key.value);
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::time))
        throw TemplateError(fmt::format("the keys \"{}\" are not in order of time", text));
    return keys;
}

void ReadTracks(const Element& element, Binder& binder, Clip& clip) {
    const std::string node = element.Get("node");
    if (!node.empty())
        binder.FindNodes(node);
    const std::optional<Ease> ease = EaseNamed(element.Get("ease", "inOutSine"));
    if (!ease)
        throw TemplateError(fmt::format("\"{}\" is not an easing", element.Get("ease")));
    for (const auto& [name, keys] : element.attributes) {
        if (name == "node" || name == "ease")
            continue;
        const auto channel = std::ranges::find(kChannelNames, name);
        if (channel == kChannelNames.end())
            throw TemplateError(fmt::format("a track has no channel \"{}\"", name));
        clip.tracks.push_back({node, static_cast<Clip::Channel>(channel - kChannelNames.begin()),
                               ReadKeys(keys, *ease, binder)});
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

std::shared_ptr<const Clip> ReadClip(const Element& element, Binder& binder) {
    Clip clip{.name = element.Get("name"), .next = element.Get("next")};
    Parse(element.Get("loop", "false"), binder, clip.loops);
    // The default keeps the length of a clip without keys above zero, as QueueClip divides by it
    // and ShowPose takes a remainder by it. ReadTracks then raises it to the latest key: 0.5 with
    // a last key at 0.8 becomes 0.8.
    Parse(element.Get("length", "0.001"), binder, clip.length);
    for (const Element& track : element.children)
        ReadTracks(track, binder, clip);
    return std::make_shared<const Clip>(std::move(clip));
}

// Scales multiply while the other channels overwrite: on a pose at scale 1, `scale` 2 and `scaleX`
// 1.5 give 3 by 2. The pose must be reset first, or the scale would build up from one Arrange to
// the next.
void Apply(Clip::Channel channel, float value, Pose& pose) {
    switch (channel) {
    case Clip::Channel::X: pose.offset.x = value; break;
    case Clip::Channel::Y: pose.offset.y = value; break;
    case Clip::Channel::Scale: pose.scale *= value; break;
    case Clip::Channel::ScaleX: pose.scale.x *= value; break;
    case Clip::Channel::ScaleY: pose.scale.y *= value; break;
    case Clip::Channel::Rotation: pose.rotation = value; break;
    case Clip::Channel::Alpha: pose.alpha = value; break;
    }
}

Ref<Node> NodeOf(const Clip::Track& track, Node& player) {
    if (track.node.empty())
        return player;
    const std::string_view path = track.node;
    const auto slash = path.find('/');
    const Ref<Node> first = player.FindBelow(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
    // Finds the first key strictly later than `time`, so the division below can't be by zero.
    // Outside the keys the nearest end's value holds. Between the keys 1:10 and 3:30, time 2 is
    // half of the way, which the later key's ease then bends.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin() || to == keys.end())
        return to == keys.begin() ? keys.front().value : keys.back().value;
    const Key& from = *(to - 1);
    return std::lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

void ClipPlayer::Describe(Schema& schema) {
    schema.Elements("clip", &ClipPlayer::m_clips, ReadClip);
    schema.Field("play", &ClipPlayer::m_firstClip);
}

void ClipPlayer::OnEnable() {
    // Showing the node again restarts the first clip only if it is current or nothing is; another
    // clip keeps its place and its start time.
    if (!m_firstClip.empty() && (m_queue.empty() || m_queue.front().clip->name == m_firstClip))
        PlayClip(m_firstClip);
}

std::shared_ptr<const Clip> ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(m_clips, name, &Clip::name);
    if (found != m_clips.end())
        return *found;
    ReportProblem("{} has no clip \"{}\"", GetNode().Path(), name);
    return nullptr;
}

void ClipPlayer::PlayClip(std::string_view name, std::optional<bool> loops) {
    m_queue.clear();
    QueueClip(name, loops);
}

void ClipPlayer::QueueClip(std::string_view name, std::optional<bool> loops) {
    SetArranging(true);
    const std::shared_ptr<const Clip> clip = FindClip(name);
    if (!clip)
        return;
    double start = Time().Now();
    if (!m_queue.empty()) {
        const Playing& last = m_queue.back();
        // A clip that loops is left at the end of a round: with length 2, started at 10 and asked
        // at 15, it gets ceil(2.5) = 3 rounds and the new clip starts at 16. One that doesn't loop
        // ended at 12, so the new clip starts at 15. The minimum of one round covers a clip that
        // has yet to start.
        const double rounds =
            last.loops ? std::max(1.0, std::ceil((start - last.start) / last.clip->length)) : 1;
        start = std::max(start, last.start + rounds * last.clip->length);
    }
    m_queue.push_back({clip, loops.value_or(clip->loops), start});
}

void ClipPlayer::Restart(std::optional<bool> loops) {
    if (!m_clips.empty())
        PlayClip(m_queue.empty() ? m_clips.front()->name : m_queue.front().clip->name, loops);
}

void ClipPlayer::Stop() {
    m_queue.clear();
}

void ClipPlayer::CatchUp() {
    // A follower starts when its predecessor ended, not when somebody looks: after a 1-second clip
    // from 10, first seen at 13.2, it starts at 11. The last clip in the queue is never dropped
    // here, so its pose can hold.
    while (!m_queue.empty()) {
        const Playing current = m_queue.front();
        if (m_queue.size() == 1 && !current.loops && !current.clip->next.empty() &&
            Time().Now() >= current.start + current.clip->length) {
            if (const auto next = FindClip(current.clip->next))
                m_queue.push_back({next, next->loops, current.start + current.clip->length});
        }
        if (m_queue.size() == 1 || m_queue[1].start > Time().Now())
            return;
        m_queue.erase(m_queue.begin());
    }
}

void ClipPlayer::Arrange() {
    for (const Ref<Node>& node : m_posed) {
        if (node)
            node->pose = {};
    }
    m_posed.clear();
    CatchUp();
    if (m_queue.empty()) {
        // With nothing to play and nothing posed, it has no more to do until a clip is asked for, as
        // most pieces of a board wait.
        SetArranging(false);
        return;
    }
    ShowPose(m_queue.front());
}

void ClipPlayer::ShowPose(const Playing& playing) {
    const double elapsed = Time().Now() - playing.start;
    // A loop of length 2 wraps 5 seconds to 1; without looping, the 5 goes through and ValueAt
    // holds the last key.
    const auto time = static_cast<float>(playing.loops ? std::fmod(elapsed, playing.clip->length) : elapsed);
    for (const Clip::Track& track : playing.clip->tracks) {
        if (const Ref<Node> node = NodeOf(track, GetNode())) {
            Apply(track.channel, track.ValueAt(time), node->pose);
            m_posed.push_back(node);
        }
    }
}

}  // namespace hearthside
