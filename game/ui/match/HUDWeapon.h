#pragma once
// Game::UI::HUDWeapon: the held weapon on the HUD: its preview picture and outline from the catalogue,
// the ammunition gauge and count. Unlimited ammunition (-1) reads "∞" over a full gauge.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
class Slider;
class Text;
}  // namespace Engine::UI
namespace Game::Entities::Weapons {
class AWeapon;
}

namespace Game::UI {

class HUDWeapon : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Image> m_weaponPreviewIcon;
  Engine::Ref<Engine::UI::Image> m_weaponPreviewOutline;
  Engine::Ref<Engine::UI::Slider> m_ammoGauge;
  Engine::Ref<Engine::UI::Text> m_ammoAmount;

  static void Describe(Engine::TypeBuilder<HUDWeapon>& type);

  void setWeapon(const Entities::Weapons::AWeapon* weapon);
  void setAmmo(std::int32_t ammo);
};

}  // namespace Game::UI
