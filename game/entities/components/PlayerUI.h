#pragma once
// Game::Entities::Components::PlayerUI: what a fighter shows above its head (name, life bar, rank, coins,
// shield). Stand-in until the in-match HUD draws it: it keeps the values the fighter hands it, so the HUD
// step only adds the drawing.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities::Components {

class PlayerUI : public Engine::Behaviour {
 public:
  bool isLocalPlayer = false;
  std::string nickanme;
  std::int32_t health = 0;
  std::int32_t maxHealth = 0;
  std::int32_t coins = 0;
  std::int32_t rank = 0;
  bool shielded = false;
};

}  // namespace Game::Entities::Components
