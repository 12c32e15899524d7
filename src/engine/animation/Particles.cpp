/*
 * Draws an emitter's particles straight from the time, without a list of living ones. Restart
 * fixes the start time and a seed; Draw then works out which rounds can still have living
 * particles and when each was born, and DrawParticle derives looks and place from seed, number and
 * age. Only trails keep a history, m_origins, which Draw extends and OriginAt reads.
 */
#include "engine/animation/Particles.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Particles> kRegistration("particles");

}  // namespace

void Parse(std::string_view text, Binder& binder, Range& range) {
    const auto dots = text.find("..");
    Parse(text.substr(0, dots), binder, range.low);
    Parse(dots == std::string_view::npos ? text : text.substr(dots + 2), binder, range.high);
}

void Particles::Describe(Schema& schema) {
    schema.Field("sprite", &Particles::m_sprites);
    schema.Field("colour", &Particles::m_colours);
    schema.Field("count", &Particles::m_count);
    schema.Field("delay", &Particles::m_delay);
    schema.Field("duration", &Particles::m_duration);
    schema.Field("loop", &Particles::m_loops);
    schema.Field("life", &Particles::m_life);
    schema.Field("radius", &Particles::m_radius);
    schema.Field("angle", &Particles::m_angle);
    schema.Field("speed", &Particles::m_speed);
    schema.Field("gravity", &Particles::m_gravity);
    schema.Field("drag", &Particles::m_drag);
    schema.Field("width", &Particles::m_width);
    schema.Field("grow", &Particles::m_growth);
    schema.Field("spin", &Particles::m_spin);
    schema.Field("fadeIn", &Particles::m_fadeIn);
    schema.Field("fadeOut", &Particles::m_fadeOut);
    schema.Field("facesMotion", &Particles::m_facesMotion);
    schema.Field("trail", &Particles::m_leavesTrail);
    schema.Choice("blend", &Particles::m_blend, {"normal", "add"});
}

void Particles::Restart(std::optional<bool> loops) {
    m_loops = loops.value_or(m_loops);
    m_start = Time().Now() + m_delay;
    m_seed = App().looksRandom.Next();
    m_origins.clear();
    m_stop.reset();
}

void Particles::StopLooping(float life) {
    m_stop = Time().Now();
    m_lastLife = life;
}

Vec2 Particles::OriginAt(double time) const {
    // Between samples at 1.0 and 1.2, a birth at 1.1 gets the midpoint; times outside take the
    // nearest end. There must be at least one sample, which Draw adds before it draws a particle.
    const auto after = std::ranges::lower_bound(m_origins, time, {}, &std::pair<double, Vec2>::first);
    if (after == m_origins.begin() || after == m_origins.end())
        return (after == m_origins.begin() ? m_origins.front() : m_origins.back()).second;
    const auto& [before, from] = *(after - 1);
    return glm::mix(from, after->second, static_cast<float>((time - before) / (after->first - before)));
}

void Particles::Draw(const DrawState& state, DrawList& list) {
    const double now = Time().Now();
    if (m_sprites.empty() || now < m_start)
        return;
    if (m_leavesTrail) {
        // Dropping samples older than the longest life bounds the list. One from this same moment
        // is replaced, so a second draw in a frame doesn't leave two samples with one time.
        std::erase_if(m_origins,
                      [&](const auto& seen) { return seen.first < now - m_life.high || seen.first == now; });
        m_origins.emplace_back(now, state.toWindow.columns[2]);
    }
    // A looping burst has no duration, so it repeats after its longest life; the floor of 0.01
    // keeps the divisions below from dividing by zero.
    const double period = std::max(m_duration > 0 ? m_duration : m_life.high, 0.01F);
    const auto lastRound = m_loops ? static_cast<std::int64_t>((m_stop.value_or(now) - m_start) / period) : 0;
    // Older rounds can't have survivors: with period 1, longest life 2.5 and 5.3 seconds since the
    // start, lastRound is 5 and firstRound is 5 - 2 - 1 = 2.
    const auto firstRound =
        std::max<std::int64_t>(0, lastRound - static_cast<std::int64_t>(m_life.high / period) - 1);
    for (std::int64_t round = firstRound; round <= lastRound; ++round) {
        for (int i = 0; i < m_count; ++i) {
            const double birth =
                m_start + static_cast<double>(round) * period + 1.0 * m_duration * i / m_count;
            if (birth <= now && now - birth < m_life.high)
                DrawParticle(static_cast<std::uint64_t>(round * m_count + i), birth, state, list);
        }
    }
}

void Particles::DrawParticle(std::uint64_t number, double birth, const DrawState& state,
                             DrawList& list) const {
    // Each frame makes the same draws again from the particle's own seed, so their order must not
    // depend on age, or a particle would change its looks in mid-flight.
    Random random(Random(m_seed + number).Next());
    const auto draw = [&](Range range) { return random.Float(range.low, range.high); };
    const auto age = static_cast<float>(Time().Now() - birth);
    const float life = draw(m_life);
    const float share = age / (m_stop && birth > *m_stop ? m_lastLife : life);
    // Written this way, it also turns away the NaN of age 0 over life 0.
    if (!(share < 1))
        return;

    const float angle = glm::radians(draw(m_angle));
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const float speed = draw(m_speed);
    const float slowing = std::exp(-m_drag * age);
    // Drag slows the particle exponentially, and this is that speed summed over its age: with no
    // radius, speed 100 and drag 2 give about 43 after one second, not 100.
    const float distance = draw(m_radius) + speed * (m_drag > 0 ? (1 - slowing) / m_drag : age);
    const Vec2 scatter = GetNode().Area().At({draw({0, 1}), draw({0, 1})});
    const Vec2 position = scatter + direction * distance - Vec2{0, m_gravity * age * age / 2};

    const Vec2 velocity = direction * speed * slowing - Vec2{0, m_gravity * age};
    const bool spins = m_spin.low != 0 || m_spin.high != 0;
    float rotation = spins ? draw({0, 360}) : 0;
    rotation += draw(m_spin) * age;
    if (m_facesMotion)
        rotation = glm::degrees(std::atan2(velocity.y, velocity.x));

    const Sprite& sprite = random.Pick(m_sprites);
    if (!sprite)
        return;
    const Vec2 half = sprite->size / sprite->size.x * (draw(m_width) * std::lerp(1.0F, m_growth, share) / 2);
    Colour colour = (m_colours.empty() ? kWhite : random.Pick(m_colours)) * tint * state.tint;
    // With m_fadeOut at 0.4, a share of 0.8 leaves 0.2 / 0.4, half the alpha; where both fades
    // apply, the lower one counts.
    colour.a *=
        std::min({1.0F, m_fadeIn > 0 ? share / m_fadeIn : 1, m_fadeOut > 0 ? (1 - share) / m_fadeOut : 1});

    Transform emitter = state.toWindow;
    // Only the translation is taken from the time of birth, so the particle stays behind where it
    // was born while the emitter moves on.
    if (m_leavesTrail)
        emitter.columns[2] = OriginAt(birth);
    list.commands.push_back({sprite,
                             {},
                             emitter * Transform::Of(position, rotation, Vec2{1}),
                             {-half, half},
                             sprite->region,
                             colour,
                             m_blend,
                             state.clip});
}

}  // namespace hearthside
