#pragma once
// Engine::UiEventHandler: the events a UI component can receive from the event system. A component
// (a Behaviour that also derives from this) says which kinds it takes in Handles(); the event system
// sends each event to the nearest object, from the hit object up through its parents, that has an
// enabled, active handler of that kind, and to every such handler on that object. Handlers on objects
// destroyed (or asked to be) are never called.
#include <cstdint>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEnums.h"

namespace Engine::UI {

enum class UiEventKind : std::uint8_t {
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  PointerEnter,
  PointerExit,
  Select,
  Deselect,
  Submit,
  Cancel,
  Move,
};

class UiEventHandler {
 public:
  UiEventHandler() = default;
  UiEventHandler(const UiEventHandler&) = delete;
  UiEventHandler& operator=(const UiEventHandler&) = delete;
  virtual ~UiEventHandler() = default;

  [[nodiscard]] virtual bool Handles(UiEventKind kind) const = 0;

  virtual void OnPointerDown(PointerEventData& /*pointer*/) {}
  virtual void OnPointerUp(PointerEventData& /*pointer*/) {}
  virtual void OnPointerClick(PointerEventData& /*pointer*/) {}
  virtual void OnBeginDrag(PointerEventData& /*pointer*/) {}
  virtual void OnDrag(PointerEventData& /*pointer*/) {}
  virtual void OnEndDrag(PointerEventData& /*pointer*/) {}
  virtual void OnPointerEnter(PointerEventData& /*pointer*/) {}
  virtual void OnPointerExit(PointerEventData& /*pointer*/) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}
  // Answers true when the handler used the move itself (a slider changing value) so focus stays.
  virtual bool OnMove(MoveDirection /*direction*/) { return false; }
};

}  // namespace Engine::UI
