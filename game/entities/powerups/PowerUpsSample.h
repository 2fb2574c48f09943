#pragma once
// Game::PowerUps::PowerUpsSample: the scene "samples/PowerUpsSample" plays a Normal match and gives the
// local fighter each of the seven power-ups in turn, through a real pickup laid at its feet. For each kind
// it measures the effect for a while before the pickup and again while the power-up runs (speed, shots a
// second, ammunition used, coins a magnet brought, coins from a coin of 5, health lost to a hit of 5,
// health a laser beam steals from a rival), takes a screenshot while it runs (--screenshot-dir: NN_Kind.png),
// waits for it to wear off and logs one line: both measures, how long it lasted against its duration. The
// speed power-up is picked up a second time half-way, so its line shows the restarted timer. Then it quits.
// The local fighter stands still and is healed every frame (but while its stolen health is measured, when
// it is invincible instead); the rival it shoots at is held in front of it.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Game::Entities {
class Player;
}
namespace Game::Entities::Collectibles {
class ACollectible;
}

namespace Game::PowerUps {

class PowerUpsSample : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PowerUpsSample>& /*type*/) {}

  void Start() override;
  void Update() override;

 private:
  enum class Phase : std::uint8_t { Without, Laid, With, Running, Pause };

  void BeginMeasure(Entities::Player& local);
  void StepMeasure(Entities::Player& local);
  [[nodiscard]] float EndMeasure(Entities::Player& local);
  void LayPickup(const Entities::Player& local) const;
  void Report(double lasted) const;
  void TakeScreenshot() const;
  [[nodiscard]] Entities::Player* Rival(const Entities::Player& local) const;
  [[nodiscard]] Types::PowerUpId kind() const { return static_cast<Types::PowerUpId>(kind_); }

  std::vector<Engine::Subscription> subscriptions_;
  std::int32_t kind_ = 0;
  Phase phase_ = Phase::Without;
  double phaseStart_ = -1.0;
  double takenAt_ = 0.0, restartedAt_ = -1.0;
  float without_ = 0.0f, with_ = 0.0f, duration_ = 0.0f;
  bool secondLaid_ = false, screenshotTaken_ = false;
  // What a measure started with.
  std::int32_t startValue_ = 0, shots_ = 0;
  Engine::Ref<Entities::Collectibles::ACollectible> bait_;
};

}  // namespace Game::PowerUps
