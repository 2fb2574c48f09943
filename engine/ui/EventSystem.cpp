/*
 * Turns pointer, navigation, submit and cancel input into events on UI objects. A pointer position
 * is raycast to a graphic, and FindHandler climbs from there to the nearest object that handles
 * the event, which Send then delivers to. Each pointer's press, drag and hover targets are kept in
 * pointers_ between calls, while a single selection is shared by pointers and navigation. Handlers
 * can change all of this while an event is running, so state is often looked up again after a
 * Send.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

namespace {
// Answers the component as a handler only if it is enabled, not being destroyed and wants this
// kind of event; otherwise null.
UiEventHandler* AsLiveHandler(Component& component, UiEventKind kind) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour || !behaviour->isActiveAndEnabled() || behaviour->destroyRequested()) return nullptr;
  auto* handler = dynamic_cast<UiEventHandler*>(&component);
  return handler && handler->Handles(kind) ? handler : nullptr;
}

void Deliver(UiEventHandler& handler, UiEventKind kind, PointerEventData* data) {
  // Select, submit and cancel events carry no pointer, so an empty one keeps the reference valid.
  PointerEventData none;
  PointerEventData& pointer = data ? *data : none;
  switch (kind) {
    case UiEventKind::PointerDown:
      handler.OnPointerDown(pointer);
      break;
    case UiEventKind::PointerUp:
      handler.OnPointerUp(pointer);
      break;
    case UiEventKind::PointerClick:
      handler.OnPointerClick(pointer);
      break;
    case UiEventKind::BeginDrag:
      handler.OnBeginDrag(pointer);
      break;
    case UiEventKind::Drag:
      handler.OnDrag(pointer);
      break;
    case UiEventKind::EndDrag:
      handler.OnEndDrag(pointer);
      break;
    case UiEventKind::PointerEnter:
      handler.OnPointerEnter(pointer);
      break;
    case UiEventKind::PointerExit:
      handler.OnPointerExit(pointer);
      break;
    case UiEventKind::Select:
      handler.OnSelect();
      break;
    case UiEventKind::Deselect:
      handler.OnDeselect();
      break;
    case UiEventKind::Submit:
      handler.OnSubmit();
      break;
    case UiEventKind::Cancel:
      handler.OnCancel();
      break;
    case UiEventKind::Move:
      break;  // answered through OnMove, which has a result
  }
}
}  // namespace

GameObject* EventSystem::FindHandler(GameObject* from, UiEventKind kind) {
  // A null start finds nothing. Objects that are inactive or being destroyed are passed over, and
  // the climb goes on to their parents.
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& object = t->gameObject();
    if (object.destroyRequested() || !object.activeInHierarchy()) continue;
    for (const auto& component : object.components())
      if (AsLiveHandler(*component, kind)) return &object;
  }
  return nullptr;
}

GameObject* EventSystem::Send(GameObject* from, UiEventKind kind, PointerEventData* data) {
  GameObject* target = FindHandler(from, kind);
  if (!target) return nullptr;
  // Snapshot by handle: a handler may destroy or add components.
  ScratchVector<Ref<Component>> receivers;
  for (const auto& component : target->components())
    if (AsLiveHandler(*component, kind)) receivers->emplace_back(component.get());
  // Checked again for each receiver, since an earlier one may have destroyed or disabled it.
  for (const auto& receiver : *receivers)
    if (Component* component = receiver.get())
      if (UiEventHandler* handler = AsLiveHandler(*component, kind)) Deliver(*handler, kind, data);
  return target;
}

Graphic* EventSystem::Raycast(glm::vec2 pixels) const {
  ScratchVector<Canvas*> canvases;
  UiSystem::Get().canvases(*canvases);
  // Walks the drawing order backwards, so the canvas on top is asked first; one without a
  // raycaster lets the pointer through.
  for (auto it = canvases->rbegin(); it != canvases->rend(); ++it) {
    const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
    if (!raycaster) continue;
    if (Graphic* hit = raycaster->Raycast(pixels)) return hit;
  }
  return nullptr;
}

// Creates the entry on first use. Adding one may move the others, so a reference should not be
// relied on after handlers have run.
PointerEventData& EventSystem::Acquire(int pointerId) {
  for (auto& pointer : pointers_)
    if (pointer.pointerId == pointerId) return pointer;
  PointerEventData& pointer = pointers_.emplace_back();
  pointer.pointerId = pointerId;
  return pointer;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  for (const auto& pointer : pointers_)
    if (pointer.pointerId == pointerId) return &pointer;
  return nullptr;
}

std::size_t EventSystem::pressedPointerCount() const {
  std::size_t count = 0;
  // A pointer held down over nothing that takes a press is not counted.
  for (const auto& pointer : pointers_) count += pointer.press ? 1 : 0;
  return count;
}

void EventSystem::UpdateHover(PointerEventData& pointer, GameObject* hit) {
  // The nearest object handling enter is the hover target, or failing that one handling exit.
  // Moving between two children of the same target therefore sends nothing.
  GameObject* target = FindHandler(hit, UiEventKind::PointerEnter);
  if (!target) target = FindHandler(hit, UiEventKind::PointerExit);
  if (pointer.hovered.get() == target) return;
  if (GameObject* old = pointer.hovered.get()) Send(old, UiEventKind::PointerExit, &pointer);
  pointer.hovered = target;
  if (target) Send(target, UiEventKind::PointerEnter, &pointer);
}

void EventSystem::PointerDown(int pointerId, glm::vec2 pixels) {
  PointerEventData& pointer = Acquire(pointerId);
  if (pointer.press) Release(pointerId);  // a lost release: finish the old press first
  PointerEventData& fresh = Acquire(pointerId);
  fresh.delta = pixels - fresh.position;
  fresh.position = fresh.pressPosition = pixels;
  fresh.dragging = false;
  Graphic* graphic = Raycast(pixels);
  GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
  UpdateHover(fresh, hit);
  // Selection changes before the press is delivered. Pressing where nothing handles Select clears
  // it, as does any press while navigation is off.
  SetSelected(navigation_ ? FindHandler(hit, UiEventKind::Select) : nullptr);
  GameObject* pressed = Send(hit, UiEventKind::PointerDown, &fresh);
  // An object that handles only clicks must still be remembered as pressed, or the release could
  // not click it.
  if (!pressed) pressed = FindHandler(hit, UiEventKind::PointerClick);
  PointerEventData& after = Acquire(pointerId);  // handlers may have added pointers
  after.press = pressed;
  after.eligibleForClick = pressed != nullptr;
  // The drag target is searched for separately and may be an ancestor of the pressed object.
  after.drag = FindHandler(hit, UiEventKind::Drag);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 pixels) {
  PointerEventData& pointer = Acquire(pointerId);
  pointer.delta = pixels - pointer.position;
  pointer.position = pixels;
  Graphic* graphic = Raycast(pixels);
  UpdateHover(pointer, graphic ? &graphic->gameObject() : nullptr);
  PointerEventData& moved = Acquire(pointerId);
  if (!moved.press && !moved.drag) return;
  if (!moved.drag) return;
  if (!moved.dragging) {
    // Measured from where the press began, not from the last move, so slow movement adds up: with
    // a threshold of 10, two moves of 6 in one direction start the drag on the second.
    if (glm::distance(moved.pressPosition, pixels) < dragThreshold_) return;
    moved.dragging = true;
    Send(moved.drag.get(), UiEventKind::BeginDrag, &moved);
    PointerEventData& began = Acquire(pointerId);
    // A drag taken by another object (a scroll view under a button) cancels the press.
    if (began.press && began.press != began.drag) {
      // The pressed object gets its release now; clearing the press below keeps Release from
      // sending it another, or a click.
      Send(began.press.get(), UiEventKind::PointerUp, &began);
      began.press = nullptr;
      began.eligibleForClick = false;
    }
  }
  // The move that begins a drag also sends the first Drag. The target is read again because
  // BeginDrag may have destroyed it, and a null target receives nothing.
  Send(Acquire(pointerId).drag.get(), UiEventKind::Drag, &Acquire(pointerId));
}

void EventSystem::PointerUp(int pointerId, glm::vec2 pixels) {
  PointerEventData& pointer = Acquire(pointerId);
  pointer.delta = pixels - pointer.position;
  // Stored before releasing, because Release raycasts at the pointer's stored position.
  pointer.position = pixels;
  Release(pointerId);
}

void EventSystem::Release(int pointerId) {
  PointerEventData pointer = Acquire(pointerId);  // a copy: handlers may press other pointers
  const Graphic* graphic = Raycast(pointer.position);
  GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
  if (GameObject* pressed = pointer.press.get()) {
    Send(pressed, UiEventKind::PointerUp, &pointer);
    // A click needs the release to resolve to the object that was pressed. Pressing a button's
    // label and releasing on its icon still counts, as both climb to the button.
    if (pointer.eligibleForClick && FindHandler(hit, UiEventKind::PointerClick) == pressed)
      Send(pressed, UiEventKind::PointerClick, &pointer);
  }
  if (pointer.dragging) Send(pointer.drag.get(), UiEventKind::EndDrag, &pointer);
  PointerEventData& stored = Acquire(pointerId);
  stored.press = nullptr;
  stored.drag = nullptr;
  stored.dragging = false;
  stored.eligibleForClick = false;
  if (pointerId == 0) return;  // the mouse stays where it is
  // Other pointers cease to exist once released: the hovered object gets its exit first, then the
  // entry goes, so the next press with this id starts fresh.
  UpdateHover(stored, nullptr);
  std::erase_if(pointers_, [pointerId](const PointerEventData& p) { return p.pointerId == pointerId; });
}

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // Set before any event goes out, so a Deselect handler already sees the new selection. If that
  // handler selects something else, the check below skips the Select event that no longer applies.
  selected_ = object;
  if (old) Send(old, UiEventKind::Deselect, nullptr);
  if (object && selected_.get() == object) Send(object, UiEventKind::Select, nullptr);
}

void EventSystem::SetFocusScope(GameObject* scope, bool navigation) {
  scope_ = scope;
  navigation_ = navigation;
  // Turning navigation off leaves nothing selected; turning it on selects the first selectable in
  // the scope.
  Selectable* first = navigation ? Selectable::FirstSelectable(scope) : nullptr;
  SetSelected(first ? &first->gameObject() : nullptr);
}

InputField* EventSystem::editedField() const {
  GameObject* object = selected_.get();
  InputField* field = object ? object->GetComponent<InputField>() : nullptr;
  return field && field->isFocused() ? field : nullptr;
}

bool EventSystem::InScope(const GameObject* object) const {
  // Without a scope any object qualifies, but null never does, so having no selection counts as
  // out of scope.
  return object && (!scope_ || object->transform().IsChildOf(scope_->transform()));
}

bool EventSystem::IsPressingControl(int pointerId) const {
  const PointerEventData* held = pointer(pointerId);
  const GameObject* pressed = held ? held->press.get() : nullptr;
  // Looks at the pressed object itself, not its parents. An unknown pointer id answers false and
  // creates no entry.
  return pressed && pressed->GetComponent<Selectable>() != nullptr;
}

void EventSystem::Navigate(MoveDirection direction) {
  if (!navigation_) return;
  GameObject* current = selected_.get();
  // With no selection in scope, the first move only picks a starting control and its direction is
  // ignored.
  if (!InScope(current)) {
    if (Selectable* first = Selectable::FirstSelectable(scope_.get())) SetSelected(&first->gameObject());
    return;
  }
  auto* selectable = current->GetComponent<Selectable>();
  if (!selectable) return;
  // A control that answers true has used the move itself, so the selection stays on it.
  if (selectable->OnMove(direction)) return;
  if (Selectable* next = selectable->FindSelectable(direction, scope_.get()))
    SetSelected(&next->gameObject());
}

void EventSystem::Submit() {
  // Unlike Cancel, this is dropped when navigation is off or the selection lies outside the scope.
  if (navigation_ && InScope(selected_.get())) Send(selected_.get(), UiEventKind::Submit, nullptr);
}

void EventSystem::Cancel() {
  // Recorded before the handlers run, so cancelledThisFrame() is already true inside them.
  cancelFrame_ = Time::frameCount();
  // With nothing selected this sends nothing, but onCancel below is still raised.
  Send(selected_.get(), UiEventKind::Cancel, nullptr);
  onCancel.Raise();
}

bool EventSystem::cancelledThisFrame() const {
  return cancelFrame_ == Time::frameCount();
}

void EventSystem::Reset() {
  cancelFrame_ = -1;
  // State is dropped silently: no exit, release or deselect events are sent, and onCancel loses
  // its subscribers.
  pointers_.clear();
  selected_ = nullptr;
  scope_ = nullptr;
  navigation_ = true;
  dragThreshold_ = kDefaultDragThreshold;
  onCancel.Clear();
}

}  // namespace Engine::UI
