#pragma once
// Game::PowerUps::Vampirisme: m_stealRatio of the damage the fighter deals comes back to it as health
// while it lasts.
#include "game/entities/powerups/PowerUpKind.h"

namespace Game::PowerUps {

class Vampirisme : public PowerUpKind<Vampirisme, Types::PowerUpId::Vampirisme> {
 public:
  float m_stealRatio = 0.2f;

  static void Describe(Engine::TypeBuilder<Vampirisme>& type) {
    type.field("m_stealRatio", &Vampirisme::m_stealRatio);
  }
  [[nodiscard]] float stealRatio() const { return m_stealRatio; }
};

}  // namespace Game::PowerUps
