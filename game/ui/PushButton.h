#pragma once
// Game::UI::PushButton: the game's button. Every click (a tap, or Return / the pad's A while selected)
// plays the interface click sound and then raises this class's onClick; subscribe to it, not to the
// engine Button's event it hides. Optional pieces: m_text and m_icon (read and written through the
// properties), and m_targetGfx, a graphic repainted by the button's state: m_targetDisabledColor while
// disabled, else m_targetAltColor when useTargetAltColor, else normalColor (the graphic's authored colour,
// captured at creation).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Graphic;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton : public Engine::UI::Button {
 public:
  Engine::Ref<Engine::UI::Graphic> m_targetGfx;
  Engine::Color m_targetDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  Engine::Color m_targetAltColor = Engine::Color::White();
  bool m_useTargetAltColor = false;
  Engine::Ref<Engine::UI::Text> m_text;
  Engine::Ref<Engine::UI::Image> m_icon;

  Engine::Event<> onClick;

  static void Describe(Engine::TypeBuilder<PushButton>& type);

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] bool isInitialized() const { return initialized_; }
  [[nodiscard]] Engine::Color normalColor() const { return normalColor_; }
  [[nodiscard]] std::string text() const;
  void setText(const std::string& value);
  [[nodiscard]] Engine::Color textColor() const;
  void setTextColor(Engine::Color value);
  [[nodiscard]] const Engine::Sprite* icon() const;
  void setIcon(std::shared_ptr<const Engine::Sprite> sprite);
  [[nodiscard]] Engine::Color iconColor() const;
  void setIconColor(Engine::Color value);
  [[nodiscard]] bool useTargetAltColor() const { return m_useTargetAltColor; }
  void setUseTargetAltColor(bool value);

  virtual void OnClick();
  virtual void PlaySound();

 protected:
  void OnSelectionStateChanged(Engine::UI::SelectionState state) override;

 private:
  void PaintTarget(bool disabled);

  Engine::Color normalColor_ = Engine::Color::White();
  bool initialized_ = false;
  Engine::Subscription clicked_;
};

}  // namespace Game::UI
