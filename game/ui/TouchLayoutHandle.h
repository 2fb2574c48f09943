#pragma once
// Game::UI::TouchLayoutHandle: one control on the touch layout screen (a stick or the pause button). It is
// a selectable, so keys and pads reach it; dragging it moves the control, dragging its grip resizes it by
// the pointer's distance from the centre, and Return or a pad's A asks the screen for the next key mode.
// While the screen moves or resizes this control by keys, the arrow keys are the screen's, not
// navigation's. Its focus ring shows while it is selected (white) and while keys move it (gold).
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Selectable.h"
#include "game/input/TouchLayout.h"

namespace Engine::UI {
class Image;
}

namespace Game::UI {

class TouchLayoutPanel;

class TouchLayoutHandle : public Engine::UI::Selectable {
 public:
  void Configure(TouchLayoutPanel& panel, Input::TouchLayout::Element element, Engine::GameObject& grip,
                 Engine::UI::Image& focus);
  void SetGrabbed(bool grabbed);
  [[nodiscard]] Input::TouchLayout::Element element() const { return element_; }

  [[nodiscard]] bool Handles(Engine::UI::UiEventKind kind) const override;
  void OnBeginDrag(Engine::UI::PointerEventData& pointer) override;
  void OnDrag(Engine::UI::PointerEventData& pointer) override;
  void OnEndDrag(Engine::UI::PointerEventData& pointer) override;
  void OnSubmit() override;
  bool OnMove(Engine::UI::MoveDirection direction) override;

 protected:
  void OnSelectionStateChanged(Engine::UI::SelectionState state) override;

 private:
  [[nodiscard]] bool OnGrip(const Engine::UI::PointerEventData& pointer) const;
  void ShowFocus();

  Engine::Ref<TouchLayoutPanel> panel_;
  Engine::Ref<Engine::GameObject> grip_;
  Engine::Ref<Engine::UI::Image> focus_;
  bool grabbed_ = false;
  Input::TouchLayout::Element element_ = Input::TouchLayout::Element::MoveStick;
  // The drag in progress: resizing from the grip, or moving with the pointer's offset from the centre.
  bool resizing_ = false;
  glm::vec2 grabOffset_{0.0f, 0.0f};
  float startSize_ = 1.0f;
  float startDistance_ = 1.0f;
};

}  // namespace Game::UI
