#pragma once
// Engine::EventSystem: routes pointers and navigation keys to UI handlers (see UiEventHandler).
//
// Pointers: each finger has its own id (several are held at once); the mouse is pointer 0. A press
// raycasts through the canvases, topmost first, and the object handling PointerDown above the hit
// captures the pointer: it gets that pointer's PointerUp wherever the release happens, and a click
// only when the release is over it and no other object took the drag. Moving a pressed pointer farther
// than dragThreshold() pixels from where it went down begins a drag on the nearest drag handler above
// the pressed hit; Drag and EndDrag go to it alone. Enter and Exit follow the object under the pointer;
// a lifted finger exits. The press selects the nearest selectable above the hit (or clears selection).
//
// Keys: Navigate moves the selection (or lets the selected handler use the move), Submit presses the
// selection, Cancel gets the selection's OnCancel and raises onCancel (UiModule sends it only to a text
// field being edited: the scene's UI manager owns the back key everywhere else).
// Focus scope: with a scope object set, keyboard and controller focus stays on selectables under it
// (a popup over its panel); setting one selects its first control. With navigation off, keys move and
// press nothing and a press selects nothing (a match's HUD, where the A button also fires).
// Objects are held by handle: events for destroyed widgets are dropped.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEnums.h"
#include "engine/ui/UiEventHandler.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class InputField;
class Selectable;

class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  void PointerDown(int pointerId, glm::vec2 pixels);
  void PointerMove(int pointerId, glm::vec2 pixels);
  void PointerUp(int pointerId, glm::vec2 pixels);

  void Navigate(MoveDirection direction);
  void Submit();
  void Cancel();
  Event<> onCancel;
  // Cancel ran in this frame: the back key went to a text field, and nothing else should act on it.
  [[nodiscard]] bool cancelledThisFrame() const;

  [[nodiscard]] GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object);
  // Whether this pointer is held down on a selectable control (a button, toggle, slider...): such a
  // press belongs to the control, not to what the game reads from the same button.
  [[nodiscard]] bool IsPressingControl(int pointerId) const;

  // Null scope: every selectable. Selects the scope's first control, or nothing with navigation off.
  void SetFocusScope(GameObject* scope, bool navigation);
  [[nodiscard]] GameObject* focusScope() const { return scope_.get(); }
  [[nodiscard]] bool navigationEnabled() const { return navigation_; }
  // The selected input field while it is being edited, or null.
  [[nodiscard]] InputField* editedField() const;

  // The topmost hit graphic under a point, over every enabled canvas with an enabled raycaster.
  [[nodiscard]] Graphic* Raycast(glm::vec2 pixels) const;
  [[nodiscard]] bool IsPointerOverUi(glm::vec2 pixels) const { return Raycast(pixels) != nullptr; }
  [[nodiscard]] const PointerEventData* pointer(int pointerId) const;
  [[nodiscard]] std::size_t pressedPointerCount() const;

  [[nodiscard]] float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

  // Sends one event to the nearest object at or above `from` that handles it; answers that object.
  static GameObject* Send(GameObject* from, UiEventKind kind, PointerEventData* data);
  // The nearest object at or above `from` with an active handler of this kind.
  [[nodiscard]] static GameObject* FindHandler(GameObject* from, UiEventKind kind);

  void Reset();

 private:
  PointerEventData& Acquire(int pointerId);
  void UpdateHover(PointerEventData& pointer, GameObject* hit);
  void Release(int pointerId);

  std::vector<PointerEventData> pointers_;
  [[nodiscard]] bool InScope(const GameObject* object) const;

  Ref<GameObject> selected_;
  Ref<GameObject> scope_;
  bool navigation_ = true;
  std::int64_t cancelFrame_ = -1;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace Engine::UI
