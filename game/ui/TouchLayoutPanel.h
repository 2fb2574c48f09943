#pragma once
// Game::UI::TouchLayoutPanel: the touch layout screen. It shows the two sticks and the pause button where
// the player's layout (Input::TouchLayout) puts them in a match, at their match size, over a dimmed screen.
//
// By touch or mouse: drag a control to move it, drag its corner grip to resize it. By keys or a controller:
// select a control and press Return (a pad's A) to move it with the arrows, the movement keys or the left
// stick; press again to resize it (up or right grows it, down or left shrinks it); press again, or the back
// key, to finish. "Mirror" switches the left-handed choice (the sticks swap sides, the pause button stays);
// "Reset" puts every control back at its default place and size for the hand chosen. Every finished change
// is stored in the preferences at once; the match reads them the next time its sticks and HUD open.
//
// Built in code and registered with the scene's UI manager the first time Open() asks for it, like
// ControlsPanel, so back returns to the settings or the pause panel that opened it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/input/TouchLayout.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton;
class TouchLayoutHandle;

class TouchLayoutPanel : public AUIPanel {
 public:
  using Element = Input::TouchLayout::Element;
  enum class Mode { None, Moving, Resizing };
  // Keys and sticks: canvas units per second while moving, size per second while resizing.
  static constexpr float kMoveSpeed = 360.0f;
  static constexpr float kResizeSpeed = 0.75f;

  static TouchLayoutPanel& Open(AUIManager& manager);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnBackAction() override;

  [[nodiscard]] const Input::TouchLayout& layout() const { return layout_; }
  [[nodiscard]] bool leftHanded() const { return leftHanded_; }
  [[nodiscard]] std::optional<Element> grabbed() const { return grabbed_; }
  [[nodiscard]] Mode mode() const { return mode_; }
  [[nodiscard]] TouchLayoutHandle* handle(Element element) const;
  [[nodiscard]] PushButton* mirrorButton() const { return mirror_.get(); }
  [[nodiscard]] PushButton* resetButton() const { return reset_.get(); }

  // An element's centre, as shown, in screen pixels; and moving it there (kept within its area).
  [[nodiscard]] glm::vec2 CentreInPixels(Element element) const;
  void MoveTo(Element element, glm::vec2 pixels);
  void Resize(Element element, float size);
  // Stores the layout (the end of a drag or of a key move).
  void Store() const;
  // Return or a pad's A on a control: move, then resize, then done.
  void Choose(Element element);
  void Mirror();
  void ResetToDefaults();

 private:
  void Build();
  void Refresh();
  void Finish();
  void ShowHint();
  [[nodiscard]] glm::vec2 ToFraction(glm::vec2 pixels) const;

  Input::TouchLayout layout_ = Input::TouchLayout::Defaults();
  bool leftHanded_ = false;
  float stickSize_ = 1.0f;
  std::array<Engine::Ref<TouchLayoutHandle>, Input::TouchLayout::kElementCount> handles_;
  Engine::Ref<Engine::UI::RectTransform> area_;
  Engine::Ref<Engine::UI::Text> hint_;
  Engine::Ref<PushButton> mirror_;
  Engine::Ref<PushButton> reset_;
  std::vector<Engine::Subscription> clicks_;
  std::optional<Element> grabbed_;
  Mode mode_ = Mode::None;
};

}  // namespace Game::UI
