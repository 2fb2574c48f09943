#pragma once
// Game::UI::HUDPowerUp: one running power-up in the HUD's list: its icon, name and colour from the
// catalogue, and a gauge of the time it has left. An entry whose power-up gained time again (picked up
// anew) moves to the top of the list. When the time is up, or the power-up is gone (it destroys itself
// as it ends), the entry is consumed once: "Remove" fires on m_animator, whose clip ends by calling
// Destroy; without an animator the entry goes at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Image;
class Slider;
class Text;
}  // namespace Engine::UI
namespace Game::PowerUps {
class APowerUp;
}

namespace Game::UI {

class HUDPowerUp : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Image> m_powerUpIcon;
  Engine::Ref<Engine::UI::Slider> m_durationGauge;
  Engine::Ref<Engine::UI::Text> m_name;
  Engine::Ref<Engine::UI::Image> m_fillBar;
  Engine::Ref<Engine::Animator> m_animator;

  static void Describe(Engine::TypeBuilder<HUDPowerUp>& type);

  void Update() override;

  [[nodiscard]] PowerUps::APowerUp* powerUp() const;
  void setPowerUp(PowerUps::APowerUp& powerUp);
  [[nodiscard]] bool isConsumed() const { return isConsumed_; }
  void Destroy();

 private:
  void Consume();

  Engine::Ref<PowerUps::APowerUp> m_powerUp;
  bool isConsumed_ = false;
};

}  // namespace Game::UI
