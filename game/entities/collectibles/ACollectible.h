#pragma once
// Game::Entities::Collectibles::ACollectible: a pickup lying on the arena floor (coin, heart, weapon or
// power-up). Its trigger collider is off from creation to its first frame, so nothing takes it in the frame
// it appears; on that frame it files itself in the registry's collectible container and switches the
// collider on. A pickup that expires counts lifeTime down every frame and, once it reaches 0, plays its
// "Disapear" animation (a blink), whose end calls Destroy(); it can still be taken while it blinks.
// Pickups authored in the arena do not expire (m_expires false); dropped ones do.
//
// Collecting is one rule for every kind: a fighter touching the pickup asks GiveTo, which answers whether
// the kind gave it anything (a heart at full health does not); only then is it collected.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Animator;
class Collider2D;
}  // namespace Engine
namespace Game::Audio {
class PlayerSounds;
}
namespace Game::Entities {
class Player;
}

namespace Game::Entities::Collectibles {

class ACollectible : public Engine::Behaviour {
 public:
  enum class Type : std::int32_t { Coin = 0, Heart = 1, Weapon = 2, PowerUp = 3 };
  static constexpr float kLifeTime = 9.0f;

  // Raised when the pickup is taken or vanishes.
  Engine::Event<> onCollected;

  // Scene data of the pickup templates.
  Type m_type = Type::Coin;
  Engine::Ref<Engine::Collider2D> m_collider;
  Engine::Ref<Engine::Animator> m_animator;
  bool m_expires = true;

  static void Describe(Engine::TypeBuilder<ACollectible>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Raises onCollected and destroys the pickup; the fighter that took it calls it.
  virtual void Collect();
  // Raises onCollected and destroys the pickup; the end of the "Disapear" animation calls it.
  void Destroy();

  // What the fighter gains from this pickup; false leaves the pickup where it is.
  virtual bool GiveTo(Player& collector) = 0;
  // The collector's sound for this kind.
  virtual void PlayCollectSound(Audio::PlayerSounds& sounds) const = 0;

  [[nodiscard]] Type type() const { return m_type; }
  [[nodiscard]] float lifeTime() const { return lifeTime_; }
  [[nodiscard]] bool isDisappearing() const { return m_dispearing; }
  // From the first frame until it is taken or gone: fighters can take it.
  [[nodiscard]] bool isCollectable() const { return started_ && !gone_; }

 protected:
  // The kind's own first-frame step, after the pickup is filed and its collider on.
  virtual void OnFirstFrame() {}

 private:
  void SetColliderEnabled(bool enabled);

  float lifeTime_ = kLifeTime;
  bool m_dispearing = false;
  bool started_ = false;
  bool gone_ = false;
};

}  // namespace Game::Entities::Collectibles

template <>
struct Engine::EnumNames<Game::Entities::Collectibles::ACollectible::Type> {
  using E = Game::Entities::Collectibles::ACollectible::Type;
  static constexpr EnumEntry<E> entries[] = {
      {E::Coin, "Coin"}, {E::Heart, "Heart"}, {E::Weapon, "Weapon"}, {E::PowerUp, "PowerUp"}};
};
