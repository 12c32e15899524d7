#pragma once

#include "engine/scene/Fields.h"

namespace hearthside {

/// A number, or "low..high" for one drawn between the two.
struct Range {
    float low = 0;
    float high = 0;
};

void Parse(std::string_view text, Binder& binder, Range& range);

/// A small emitter, which starts whenever its node is shown. A particle's whole life follows from its
/// number and its age, so nothing is stored or simulated, and an unseen emitter costs nothing.
class Particles : public Component {
public:
    static void Describe(Schema& schema);

    /// Multiplies the particles' own colours: an effect takes the colour of its cause.
    Colour tint;

    /// Without `loops` the template decides.
    void Restart(std::optional<bool> loops = std::nullopt);
    /// Makes this round the last, and gives the particles that are still to be born in it that life.
    void StopLooping(float life);

    void Draw(const DrawState& state, DrawList& list) override;

protected:
    void OnEnable() override { Restart(); }

private:
    void DrawParticle(std::uint64_t number, double birth, const DrawState& state, DrawList& list) const;
    /// Where the emitter was on screen at that time, as far as it was seen.
    Vec2 OriginAt(double time) const;

    std::vector<Sprite> m_sprites;
    std::vector<Colour> m_colours;
    int m_count = 10;
    float m_delay = 0;
    /// The births are spread over this time; 0 is a burst.
    float m_duration = 0;
    bool m_loops = false;
    Range m_life{0.6F, 0.6F};
    /// From the node's origin, along the particle's direction; a node with a size also scatters them over it.
    Range m_radius;
    Range m_angle{0, 360};
    Range m_speed;
    float m_gravity = 0;
    float m_drag = 0;
    Range m_width{20, 20};
    /// The size at death over the size at birth.
    float m_growth = 1;
    Range m_spin;
    /// Shares of the life.
    float m_fadeIn = 0;
    float m_fadeOut = 0.4F;
    bool m_facesMotion = false;
    bool m_leavesTrail = false;
    Blend m_blend = Blend::Normal;

    double m_start = 0;
    std::optional<double> m_stop;
    float m_lastLife = 0;
    std::uint64_t m_seed = 0;
    std::vector<std::pair<double, Vec2>> m_origins;
};

}  // namespace hearthside
