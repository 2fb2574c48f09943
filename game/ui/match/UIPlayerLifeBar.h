#pragma once
// Game::UI::UIPlayerLifeBar: the life bar of a fighter's overhead display. Its width grows with the
// fighter's maximum health (widthPerUnit layout units per point; a bot's display takes botWidthPerUnit
// instead), its fill is normalColor, or shieldedColor while the fighter takes reduced damage. The fill
// also changes picture where the scene gives one (a bot's dashes, a shield's hatching), so the cue never
// rests on colour alone.
#include <cstdint>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine::UI {
class RectTransform;
}
namespace Engine::UI {
class Image;
class Slider;
}  // namespace Engine::UI

namespace Game::UI {

class UIPlayerLifeBar : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Slider> healthSlider;
  Engine::Ref<Engine::UI::Image> fillImage;
  float widthPerUnit = 1.0f;
  float botWidthPerUnit = 1.0f;
  Engine::Color normalColor = Engine::Color::White();
  Engine::Color shieldedColor = Engine::Color::White();
  Engine::AssetRef<Engine::Sprite> m_normalFill;
  Engine::AssetRef<Engine::Sprite> m_botFill;
  Engine::AssetRef<Engine::Sprite> m_shieldedFill;

  static void Describe(Engine::TypeBuilder<UIPlayerLifeBar>& type);

  void Awake() override;

  void SetBot(bool isBot);
  void SetMaxHealth(std::int32_t maxHealth);
  void SetHealth(std::int32_t health);
  void SetShielded(bool shielded);
  [[nodiscard]] bool shielded() const { return shielded_; }

 private:
  void Paint();

  Engine::Ref<Engine::UI::RectTransform> healthSliderRectTransform;
  bool isBot_ = false;
  bool shielded_ = false;
  float baseWidthPerUnit_ = 1.0f;
};

}  // namespace Game::UI
