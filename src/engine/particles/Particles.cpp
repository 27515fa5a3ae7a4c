/*
 * Simulates and draws emitters. Once a frame AdvanceAll calls Advance on the emitters in
 * g_Running, which OnEnabled joins and OnDisabled leaves; Advance moves the living particles, then
 * emits new ones, then raises the hit event and hides a finished object. Play and Stop only set
 * flags on the emitters below, for the next Advance to act on. Particles are kept in the object's
 * coordinates, or in the world's with `trail`, and ToWorld bridges the two for Move and Draw.
 */
#include "engine/particles/Particles.h"

#include "engine/core/Prefetch.h"
#include "engine/os/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/World.h"

DEFINE_COMPONENT(Particles)

namespace {

constexpr float k_PrewarmStep = 0.05f;
/// The part of its life at which a particle waits for as long as it is being pulled.
constexpr float k_PulledLifeShare = 0.5f;

ActiveList<Particles> g_Running;

void AdvanceAll() {
    const auto advance = [](Particles& particles) {
        Guarded(&particles, [&] { particles.Advance(particles.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    };
    // A fetch needs an address out of the one before: first the component, then its object, then
    // the particles its vector points to.
    g_Running.ForEach(advance, [](const Particles& particles, int steps) {
        if (steps == 4) return Prefetch(&particles, sizeof(Particles));
        if (steps == 3) return Prefetch(&particles.Object(), sizeof(SceneObject));
        if (steps == 2) particles.PrefetchParticles();
    });
}

const FrameStep k_Step(FramePhase::Particles, AdvanceAll);

// From (0, 1) to (4, -1) the share is 1 / 2, so the step meets the x axis at 2, a hit if `reach`
// is at least that. Ends on different sides also keep the divisor from being zero.
bool Crosses(Vec2 from, Vec2 to, float reach) {
    if ((from.y > 0) == (to.y > 0)) return false;
    return std::abs(Lerp(from.x, to.x, from.y / (from.y - to.y))) <= reach;
}

}  // namespace

template <class Visitor>
void Particles::ForEachBelow(const SceneObject& object, const Visitor& visit) {
    if (Component* own = object.Get(StaticType())) visit(static_cast<Particles&>(*own));
    for (const SceneObject* child : object.Children()) ForEachBelow(*child, visit);
}

void Particles::PrefetchParticles() const {
    // The hardware follows a list once it has been started on.
    constexpr std::size_t k_StartBytes = 256;
    Prefetch(m_Particles.data(), std::min(k_StartBytes, m_Particles.size() * sizeof(Particle)));
}

void Particles::OnEnabled() {
    Drawable::OnEnabled();
    g_Running.Add(this);
    if (playOnEnable) Restart();
}

void Particles::OnDisabled() {
    Drawable::OnDisabled();
    g_Running.Remove(this);
    m_Particles.clear();
    m_IsEmitting = m_HasPlayed = false;
}

void Particles::Restart() {
    m_Time = m_Owed = 0;
    m_IsEmitting = m_HasPlayed = true;
    m_HasHit = m_IsWarm = false;
}

void Particles::Play() {
    ForEachBelow(Object(), [](Particles& particles) {
        if (particles.IsRunning()) particles.Restart();
    });
}

void Particles::Stop() {
    ForEachBelow(Object(), [](Particles& particles) { particles.m_IsEmitting = false; });
}

void Particles::Clear() {
    ForEachBelow(Object(), [](Particles& particles) { particles.m_Particles.clear(); });
}

void Particles::Advance(float seconds) {
    if (seconds <= 0 || !m_HasPlayed) return;
    // The flag is set before the nested calls, so they do not prewarm again. A longest life of 2 s
    // gives 2 / 0.05 = 40 steps.
    if (!std::exchange(m_IsWarm, true) && prewarm) {
        for (int steps = static_cast<int>(life.max / k_PrewarmStep); steps > 0; --steps) Advance(k_PrewarmStep);
    }
    const bool hit = Move(seconds);
    if (m_IsEmitting) Emit(seconds);
    if (hit && !std::exchange(m_HasHit, true)) onFirstHit.Raise();
    if (hideWhenDone && IsRunning() && IsAllDone()) SetActive(false);
}

bool Particles::IsAllDone() const {
    if (m_IsEmitting || !m_Particles.empty()) return false;
    bool isDone = true;
    ForEachBelow(Object(), [&isDone](const Particles& it) { isDone &= !it.m_IsEmitting && it.m_Particles.empty(); });
    return isDone;
}

void Particles::Emit(float seconds) {
    const float from = m_Time;
    m_Time += seconds;
    // Without a loop only the part of the step before `duration` counts: from 0.98, with a
    // duration of 1, a step of 0.05 adds 0.02 s. The fraction left in m_Owed lets a low rate add
    // up over several frames.
    m_Owed += rate * (loop ? seconds : std::clamp(duration - from, 0.0f, seconds));
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Spawn(static_cast<int>(whole));

    float end = duration;
    for (const Burst& burst : bursts) {
        // The window includes its start but not its end, so a burst at 0 goes off in the first
        // step, and one on a boundary only once.
        if (burst.time >= from && burst.time < m_Time) Spawn(burst.count);
        end = std::max(end, burst.time);
    }
    // When m_Time equals `end`, a burst at that very time has yet to go off, hence one more step.
    if (m_Time <= end) return;
    m_IsEmitting = loop;
    m_Time = 0;
}

void Particles::Spawn(int count) {
    Random& random = Random::Decoration();
    const Affine birth = trail ? Object().WorldTransform() : Affine();
    const Vec2 squash(1, flatten);
    for (; count > 0; --count) {
        Vec2 place = radius > 0 ? random.InsideUnitCircle() * radius * squash : Vec2(0);
        if (area != Vec2(0)) place += area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
        const Vec2 heading = DirectionOf(direction.Draw(random)) * squash;
        m_Particles.push_back({.position = birth.Point(place),
                               .velocity = birth.Direction(heading * speed.Draw(random)),
                               .age = 0,
                               .life = std::max(life.Draw(random), 0.001f),
                               .size = size.Draw(random) * glm::length(birth.xAxis),
                               .angle = angle.Draw(random),
                               .spin = spin.Draw(random),
                               .luck = random.Value()});
    }
}

bool Particles::Move(float seconds) {
    if (m_Particles.empty()) return false;
    const ParticleAttractor* pull = attractor;
    const ParticlePlane* wall = plane;
    const Vec2 goal = pull ? ToWorld().Inverse().Point(pull->Position()) : Vec2(0);
    const Affine toWall = wall ? wall->Object().WorldTransform().Inverse() * ToWorld() : Affine();
    const float damping = std::exp(-drag * seconds);

    bool hit = false;
    size_t kept = 0;
    // Survivors are copied down to `kept`, which never passes the particle being read, so nothing
    // unread is overwritten and the order stays.
    for (Particle particle : m_Particles) {
        const Vec2 from = particle.position;
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + force * seconds) * damping;
        particle.position += particle.velocity * seconds;

        bool arrived = false;
        if (pull) {
            // The way left shrinks with 1 - t^3, which starts gently and ends on time from any distance.
            const float seized = particle.age - pull->delay - pull->stagger * particle.luck;
            const auto left = [pull](float time) { return 1 - Eased(Ease::In, Clamp01(time / pull->flight)); };
            arrived = seized >= pull->flight;
            if (seized > 0) {
                // The ratio is the share of the remaining way to keep: with a flight of 0.5, going
                // from 0.2 to 0.25 s gives 0.875 / 0.936, about 0.93. On arrival it is 0 outright,
                // as the divisor may be zero by then.
                particle.position = Lerp(goal, particle.position, arrived ? 0 : left(seized) / left(seized - seconds));
            }
            // Life grows to at least twice the age, 4 at age 2, so the particle cannot expire and
            // its curves go no further than their middle.
            particle.life = std::max(particle.life, particle.age / k_PulledLifeShare);
        }
        // The whole step is tested, pull included, so a fast particle cannot jump over the plane.
        arrived |= wall && Crosses(toWall.Point(from), toWall.Point(particle.position), wall->reach);
        hit |= arrived;
        if (!arrived && particle.age < particle.life) m_Particles[kept++] = particle;
    }
    m_Particles.resize(kept);
    return hit;
}

void Particles::Draw(DrawList& list) {
    if (!sprite || m_Particles.empty()) return;
    const DrawList::Scope scope(list);
    list.Tint(color);
    if (blend != Blend::Normal) list.SetBlend(blend);

    const Affine toWorld = ToWorld();
    const Rect bounds = sprite->bounds();
    for (const Particle& particle : m_Particles) {
        const float lived = particle.age / particle.life;
        Color tint = colors.empty() ? Color() : colors[static_cast<size_t>(particle.luck * std::ssize(colors))];
        if (endColor) tint = Lerp(tint, *endColor, lived);
        tint.a *= Clamp01(opacityOverLife.Evaluate(lived, 1));

        const float width = particle.size * sizeOverLife.Evaluate(lived, 1);
        // At rest, or without `stretch`, the angle gives the direction, which also avoids a
        // division by zero.
        const float pace = stretch ? glm::length(particle.velocity) : 0;
        const Vec2 along = pace > 0 ? particle.velocity / pace : DirectionOf(particle.angle);
        const float length = width + pace * stretch.value_or(0);
        // Both axes divide by the sprite's width, which keeps its proportions when unstretched: a
        // 64 by 32 picture at width 16 is scaled by 0.25 and is 8 high.
        const Affine place{along * (length / sprite->size.x), Vec2(-along.y, along.x) * (width / sprite->size.x),
                           particle.position};
        list.AddSprite(*sprite, toWorld * place, bounds, tint);
    }
}
