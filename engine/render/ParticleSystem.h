#pragma once
// Engine::ParticleSystem: small sprite particles for hit sparks, dust, explosions and pickup glitter.
//
// Particles are emitted from a disc of m_shapeRadius around the object, moving within m_spreadAngle
// degrees around the object's up direction, and simulated in world space in scaled frame time
// (Time::deltaTime): gravity changes their velocity; size and colour go linearly from their start to
// their end values over each particle's life. Emission: m_emissionRate per second plus bursts at given
// times of each cycle of m_duration seconds (repeated while m_looping). Stop() ends emission and lets
// live particles finish (Stop(true) clears them); with m_stopAction Destroy the object is destroyed once
// the system has stopped and its last particle died. Random values come from Engine::Random, so a run
// with a seed repeats exactly. At most m_maxParticles live at once (extra emissions are dropped).
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class ParticleStopAction : std::int32_t { None = 0, Destroy = 1 };

template <>
struct EnumNames<ParticleStopAction> {
  static constexpr EnumEntry<ParticleStopAction> entries[] = {{ParticleStopAction::None, "None"},
                                                              {ParticleStopAction::Destroy, "Destroy"}};
};

struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  static void DescribeFields(FieldList<ParticleBurst>& fields) {
    fields.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
  }
};

class ParticleSystem : public Renderer {
 public:
  static constexpr int kParticleLimit = 10000;

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] std::size_t particleCount() const { return particles_.size(); }
  // Advances the system by `deltaTime` seconds (Update calls it with the frame's scaled delta).
  void Simulate(float deltaTime);

  [[nodiscard]] WorldRect bounds() const override;
  void Submit(SpriteBatch& batch) const override;
  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<ParticleSystem>& type) {
    type.field("m_playOnAwake", &ParticleSystem::m_playOnAwake)
        .field("m_looping", &ParticleSystem::m_looping)
        .field("m_duration", &ParticleSystem::m_duration)
        .field("m_maxParticles", &ParticleSystem::m_maxParticles)
        .field("m_emissionRate", &ParticleSystem::m_emissionRate)
        .field("m_bursts", &ParticleSystem::m_bursts)
        .field("m_startLifetime", &ParticleSystem::m_startLifetime)
        .field("m_startSpeed", &ParticleSystem::m_startSpeed)
        .field("m_startSize", &ParticleSystem::m_startSize)
        .field("m_endSize", &ParticleSystem::m_endSize)
        .field("m_startColor", &ParticleSystem::m_startColor)
        .field("m_endColor", &ParticleSystem::m_endColor)
        .field("m_gravity", &ParticleSystem::m_gravity)
        .field("m_spreadAngle", &ParticleSystem::m_spreadAngle)
        .field("m_shapeRadius", &ParticleSystem::m_shapeRadius)
        .field("m_sprite", &ParticleSystem::m_sprite)
        .field("m_stopAction", &ParticleSystem::m_stopAction);
  }

  bool m_playOnAwake = true;
  bool m_looping = true;
  float m_duration = 1.0f;
  int m_maxParticles = 200;
  float m_emissionRate = 10.0f;
  std::vector<ParticleBurst> m_bursts;
  glm::vec2 m_startLifetime{1.0f, 1.0f};  // min, max
  glm::vec2 m_startSpeed{1.0f, 2.0f};
  glm::vec2 m_startSize{0.1f, 0.2f};
  float m_endSize = 1.0f;  // size at the end of life, relative to the start size
  Color m_startColor;
  Color m_endColor{1, 1, 1, 0};
  glm::vec2 m_gravity{0.0f, 0.0f};
  float m_spreadAngle = 360.0f;
  float m_shapeRadius = 0.0f;
  AssetRef<Sprite> m_sprite;  // none: plain squares
  ParticleStopAction m_stopAction = ParticleStopAction::None;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
  };
  // Half the side of the particle's quad now (it grows or shrinks towards m_endSize over its life).
  [[nodiscard]] float DrawnHalfSize(const Particle& particle) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;
};

}  // namespace Engine
