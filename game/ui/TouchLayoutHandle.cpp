/*
 * Turns drags and submit presses on one control into calls on its panel, which holds the layout.
 * Configure must run first: without a panel the drag and submit handlers do nothing. OnBeginDrag
 * fixes the kind of drag and its starting measures, OnDrag applies them to the pointer's position,
 * and OnEndDrag stores the result. The panel reports key grabs back through SetGrabbed, which
 * affects only the focus image.
 */
#include "game/ui/TouchLayoutHandle.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutPanel.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(TouchLayoutHandle, Engine::UI::Selectable);

void TouchLayoutHandle::Configure(TouchLayoutPanel& panel, Input::TouchLayout::Element element,
                                  Engine::GameObject& grip, Engine::UI::Image& focus) {
  panel_ = &panel;
  element_ = element;
  grip_ = &grip;
  focus_ = &focus;
  ShowFocus();
}

void TouchLayoutHandle::SetGrabbed(bool grabbed) {
  grabbed_ = grabbed;
  ShowFocus();
}

void TouchLayoutHandle::OnSelectionStateChanged(Engine::UI::SelectionState /*state*/) {
  ShowFocus();
}

void TouchLayoutHandle::ShowFocus() {
  Engine::UI::Image* focus = focus_.get();
  if (!focus) return;
  focus->gameObject().SetActive(grabbed_ || IsSelected());
  focus->setColor(grabbed_ ? Engine::Color{1.0f, 0.79f, 0.24f, 1.0f} : Engine::Color::White());
}

bool TouchLayoutHandle::Handles(Engine::UI::UiEventKind kind) const {
  using K = Engine::UI::UiEventKind;
  return Selectable::Handles(kind) || kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag ||
         kind == K::Submit || kind == K::Move;
}

bool TouchLayoutHandle::OnGrip(const Engine::UI::PointerEventData& pointer) const {
  const auto* box = grip_ ? grip_->GetComponent<Engine::UI::RectTransform>() : nullptr;
  // The press position decides, since the pointer may have left the grip by the time the drag
  // begins.
  return box && box->ContainsScreenPoint(pointer.pressPosition);
}

void TouchLayoutHandle::OnBeginDrag(Engine::UI::PointerEventData& pointer) {
  TouchLayoutPanel* panel = panel_.get();
  if (!panel) return;
  const glm::vec2 centre = panel->CentreInPixels(element_);
  resizing_ = OnGrip(pointer);
  // Stops the centre from jumping to the pointer: with the centre at (200, 300) and a press at
  // (210, 290) the offset is (-10, 10), which OnDrag adds back.
  grabOffset_ = centre - pointer.pressPosition;
  startSize_ = panel->layout().place(element_).size;
  // At least one pixel, because OnDrag divides by it.
  startDistance_ = glm::max(1.0f, glm::distance(pointer.pressPosition, centre));
  Audio::SoundsManager::PlayToggleSound();
  OnDrag(pointer);
}

void TouchLayoutHandle::OnDrag(Engine::UI::PointerEventData& pointer) {
  TouchLayoutPanel* panel = panel_.get();
  if (!panel) return;
  if (resizing_) {
    const float distance = glm::distance(pointer.position, panel->CentreInPixels(element_));
    // Scaled from the starting size, so steps do not add up: a press 50 pixels from the centre
    // dragged out to 75 gives 1.5 times startSize_, and returning to 50 restores it.
    panel->Resize(element_, startSize_ * distance / startDistance_);
  } else {
    panel->MoveTo(element_, pointer.position + grabOffset_);
  }
}

void TouchLayoutHandle::OnEndDrag(Engine::UI::PointerEventData& /*pointer*/) {
  TouchLayoutPanel* panel = panel_.get();
  if (!panel) return;
  panel->Store();
  Audio::SoundsManager::PlaySliderSound();
}

void TouchLayoutHandle::OnSubmit() {
  if (TouchLayoutPanel* panel = panel_.get()) panel->Choose(element_);
}

// The screen moves or resizes the grabbed control from the held keys every frame; the press that starts
// the hold must not move the focus as well.
bool TouchLayoutHandle::OnMove(Engine::UI::MoveDirection /*direction*/) {
  const TouchLayoutPanel* panel = panel_.get();
  return panel && panel->grabbed() == element_ && panel->mode() != TouchLayoutPanel::Mode::None;
}

}  // namespace Game::UI
