#pragma once
// Game::UI::HighContrastHud: the match HUD's high-contrast style, following the HighContrastHud play
// option. On, every text under this object is drawn at full brightness (its hue kept, its brightest channel
// raised to 1) over a solid black outline, and the m_backings (solid dark plates authored behind each HUD
// block, hidden otherwise) show; off, every text gets back the look it was authored with. Apply() runs when
// the HUD is shown (so a choice made in the pause panel's options holds on return) and whenever the HUD
// adds a piece (a power-up entry); texts are remembered the first time they are styled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace Game::UI {

class HighContrastHud : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> m_backings;

  static constexpr Engine::Color kOutline{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr float kOutlineWidth = 2.0f;

  static void Describe(Engine::TypeBuilder<HighContrastHud>& type);

  void OnEnable() override;
  void Apply();
  void Apply(bool highContrast);
  [[nodiscard]] bool highContrast() const { return highContrast_; }

  // The text colour of the high-contrast style for an authored colour.
  [[nodiscard]] static Engine::Color Brightened(Engine::Color color);

 private:
  struct Authored {
    Engine::Ref<Engine::UI::Text> text;
    Engine::Color color;
    Engine::UI::TextEffect effect;
    Engine::Color effectColor;
    glm::vec2 effectDistance;
  };
  std::vector<Authored> texts_;
  std::vector<Engine::UI::Text*> found_;  // reused between calls
  bool highContrast_ = false;
};

}  // namespace Game::UI
