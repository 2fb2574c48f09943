#pragma once
// Game::Entities::Weapons::WeaponSampleCycler: the weapons sample's bench. Beside the local fighter it sets
// up a target bug (it comes back when killed) and a box to shoot at; the Tab key gives the fighter the
// next of the twelve weapon kinds at m_level. With m_autoSeconds > 0 it also aims at the target and fires
// on its own, moving to the next kind every m_autoSeconds, and asks for a screenshot half-way through
// each kind's turn into m_screenshotDir (files "<index>_<kind>.png"), for the contact sheet.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities {
class Player;
}
namespace Game::Entities::Enemies {
class AEnemy;
}

namespace Game::Entities::Weapons {

class WeaponSampleCycler : public Engine::Behaviour {
 public:
  std::int32_t m_level = 2;
  std::int32_t m_targetHealth = 200;
  float m_autoSeconds = 0.0f;
  std::string m_screenshotDir;

  static void Describe(Engine::TypeBuilder<WeaponSampleCycler>& type);

  void Update() override;

 private:
  void SetUp(Player& player);
  void HoldNext(Player& player);
  void AutoFire(Player& player);
  void PlaceTarget();

  bool ready_ = false;
  std::int32_t kind_ = -1;
  float turnTime_ = 0.0f;
  bool shotTaken_ = false;
  glm::vec2 benchOrigin_{0.0f, 0.0f};
  Engine::Ref<Enemies::AEnemy> target_;
};

}  // namespace Game::Entities::Weapons
