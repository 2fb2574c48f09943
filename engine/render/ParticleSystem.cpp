/*
 * Spawns, moves and draws short-lived quads. Update() passes the frame time to Simulate(), which
 * ages and moves the living particles, removes the expired ones and then calls Emit() for the
 * continuous rate and the timed bursts. Submit() and bounds() read the same particle list and
 * share DrawnHalfSize(), so the box matches what is drawn.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

ENGINE_REGISTER_TYPE(ParticleSystem, Renderer);

namespace {
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::Awake() {
  if (m_playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

// Restarts the cycle but keeps particles already in flight. Bursts at time 0 must fire here,
// because Simulate() counts only bursts later than the start of its step.
void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
  for (const ParticleBurst& burst : m_bursts)
    if (burst.time <= 0.0f) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

// Particles beyond the limit are dropped, not postponed. Each takes its starting point from the
// transform now, so moving the object later leaves it behind.
void ParticleSystem::Emit(int count) {
  const std::size_t limit = static_cast<std::size_t>(std::clamp(m_maxParticles, 0, kParticleLimit));
  const glm::vec2 origin = transform().position();
  // The 90 degrees make an unrotated system emit straight up. A spread angle of 60 then gives
  // directions up to 30 degrees to either side.
  const float facing = glm::radians(transform().rotation() + 90.0f);
  // Particles only look: they draw from the presentation source, never the simulation's.
  RandomStream& random = Random::Presentation();
  for (int i = 0; i < count && particles_.size() < limit; ++i) {
    const float angle = facing + glm::radians(random.Range(-0.5f, 0.5f) * m_spreadAngle);
    const float speed = random.Range(m_startSpeed.x, m_startSpeed.y);
    // The minimum keeps age / lifetime from dividing by zero when sizes and colours are worked
    // out.
    const float lifetime = std::max(random.Range(m_startLifetime.x, m_startLifetime.y), 1e-3f);
    const glm::vec2 offset = random.insideUnitCircle() * m_shapeRadius;
    particles_.push_back({origin + offset, glm::vec2(std::cos(angle), std::sin(angle)) * speed, 0.0f,
                          lifetime, random.Range(m_startSize.x, m_startSize.y)});
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime < 0.0f) return;
  // Living particles move before new ones are emitted, so a new particle is first drawn at age 0
  // where it was born.
  for (Particle& particle : particles_) {
    particle.age += deltaTime;
    particle.velocity += m_gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (playing_) {
    const float duration = std::max(m_duration, 1e-3f);
    const float start = cycleTime_;
    const float end = cycleTime_ + deltaTime;
    // Fractions of a particle carry over between steps: at 30 per second and steps of 0.02 s the
    // debt is 0.6, emitting none, then 1.2, emitting one and keeping 0.2. The cap keeps the
    // conversion to int in range.
    emissionDebt_ += std::max(m_emissionRate, 0.0f) * deltaTime;
    const int due = static_cast<int>(std::min(emissionDebt_, static_cast<float>(kParticleLimit)));
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    // The step's start is excluded and its end included, so a burst on the border of two steps
    // fires once. With duration 1, a step from 0.9 to 1.1 fires a burst at 1.0 here; when looping,
    // the time wraps to 0.1 and the bursts up to 0.1 fire below.
    for (const ParticleBurst& burst : m_bursts)
      if (burst.time > start && burst.time <= std::min(end, duration)) Emit(burst.count);
    cycleTime_ = end;
    if (cycleTime_ >= duration) {
      if (m_looping) {
        cycleTime_ = std::fmod(cycleTime_, duration);
        for (const ParticleBurst& burst : m_bursts)
          if (burst.time <= cycleTime_) Emit(burst.count);
      } else {
        // Only emission ends; later steps still age and move the particles that are left.
        playing_ = false;
      }
    }
  }
  if (!isAlive() && m_stopAction == ParticleStopAction::Destroy) Destroy(&gameObject());
}

WorldRect ParticleSystem::bounds() const {
  // The box starts inside out so that the first particle sets both corners. With no particles it
  // stays that way, and Overlaps() is false against an ordinary rectangle.
  WorldRect box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const Particle& particle : particles_) {
    const glm::vec2 half{DrawnHalfSize(particle), DrawnHalfSize(particle)};
    box.min = glm::min(box.min, particle.position - half);
    box.max = glm::max(box.max, particle.position + half);
  }
  return box;
}

float ParticleSystem::DrawnHalfSize(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  return particle.size * (1.0f + (m_endSize - 1.0f) * life) * 0.5f;
}

void ParticleSystem::Submit(SpriteBatch& batch) const {
  const Sprite* sprite = m_sprite.get();
  const glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4{0, 0, 1, 1};
  // One key serves the whole system, using the object's y rather than each particle's, so its
  // particles sort together against other sprites.
  const SortKey key{sortingLayerIndex(), std::clamp(m_sortingOrder, kLowestOrder, kHighestOrder),
                    transform().position().y};
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float half = DrawnHalfSize(particle);
    const std::uint32_t color = SpriteBatch::PackColor(Lerp(m_startColor, m_endColor, life));
    const glm::vec2 p = particle.position;
    SpriteVertex corners[4] = {{{p.x - half, p.y - half}, {uv.x, uv.y}, color},
                               {{p.x + half, p.y - half}, {uv.z, uv.y}, color},
                               {{p.x + half, p.y + half}, {uv.z, uv.w}, color},
                               {{p.x - half, p.y + half}, {uv.x, uv.w}, color}};
    if (sprite) {
      batch.AddQuad(key, drawMaterial(), sprite->texture(), corners);
    } else {
      batch.AddFlatQuad(key, drawMaterial(), corners);
    }
  }
}

}  // namespace Engine
