#pragma once
// Game::UI::HUDPowerUps: the HUD's list of running power-ups, newest on top. Each power-up the local
// fighter starts gets one entry (made from m_powerUpTemplate inside m_layout); the list starts empty,
// whatever the layout held when authored.
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class RectTransform;
}
namespace Game::PowerUps {
class APowerUp;
}

namespace Game::UI {

class HUDPowerUp;

class HUDPowerUps : public Engine::Behaviour {
 public:
  Engine::AssetRef<Engine::Template> m_powerUpTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_layout;

  static void Describe(Engine::TypeBuilder<HUDPowerUps>& type);

  void Awake() override;

  HUDPowerUp* AddPowerUp(PowerUps::APowerUp& powerUp);
  void RemoveAll();
  // The entries from the top of the list down.
  [[nodiscard]] std::vector<HUDPowerUp*> entries() const;
};

}  // namespace Game::UI
