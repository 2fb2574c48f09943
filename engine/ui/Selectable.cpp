/*
 * Tracks presses, hover and focus for a widget and turns them into one visual state. The event
 * handlers only update their own flag or counter and then call RefreshState, which evaluates the
 * state, applies the transition and notifies, but only on a change. Enabled widgets sit in a
 * shared list, filled by OnEnable and emptied by OnDisable, which the focus searches read in
 * enabling order. Update repeats the evaluation each frame.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

namespace {
// Ties the vector type to the context part under which Enabled() looks it up.
const EngineContext::Registration<std::vector<Selectable*>> registration{EngineContext::Part::Selectables};
}

ENGINE_REGISTER_TYPE(Selectable, Behaviour);

void Selectable::setInteractable(bool value) {
  m_interactable = value;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return m_interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::setExplicitNavigation(Selectable* up, Selectable* down, Selectable* left,
                                       Selectable* right) {
  m_navigation = NavigationMode::Explicit;
  m_selectOnUp = up;
  m_selectOnDown = down;
  m_selectOnLeft = left;
  m_selectOnRight = right;
}

// Gives the centre in screen pixels, so that widgets on canvases with different scale factors can
// be compared. Without a RectTransform the transform's position stands in.
glm::vec2 Selectable::ScreenCenter() const {
  const auto* rt = GetComponent<RectTransform>();
  if (!rt) return transform().position();
  const UiRect& box = rt->rect();
  const Canvas* canvas = rt->canvas();
  return rt->LocalToCanvasPoint(box.center()) * (canvas ? canvas->scaleFactor() : 1.0f);
}

namespace {
bool Under(const Selectable& selectable, const GameObject* scope) {
  return !scope || selectable.transform().IsChildOf(scope->transform());
}
}  // namespace

Selectable* Selectable::FindSelectable(MoveDirection direction, const GameObject* scope) const {
  switch (m_navigation) {
    case NavigationMode::None:
      return nullptr;
    case NavigationMode::Explicit: {
      // This table and kDirections are both indexed by the value of MoveDirection and must keep
      // the same order: left, up, right, down.
      const Ref<Selectable>* targets[4] = {&m_selectOnLeft, &m_selectOnUp, &m_selectOnRight, &m_selectOnDown};
      Selectable* target = targets[static_cast<int>(direction)]->get();
      // An unusable explicit target gives null; there is no fallback to the automatic search.
      return target && target->isActiveAndEnabled() && target->IsInteractable() && Under(*target, scope)
                 ? target
                 : nullptr;
    }
    case NavigationMode::Automatic:
      break;
  }
  static constexpr glm::vec2 kDirections[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  const glm::vec2 dir = kDirections[static_cast<int>(direction)];
  const glm::vec2 from = ScreenCenter();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* other : Enabled()) {
    if (other == this || !other || other->m_navigation == NavigationMode::None || !other->IsInteractable() ||
        !Under(*other, scope))
      continue;
    const glm::vec2 offset = other->ScreenCenter() - from;
    const float along = glm::dot(dir, offset);
    // Drops what lies behind or exactly sideways. It also drops a widget with the same centre,
    // which would make the division below 0 / 0.
    if (along <= 0.0f) continue;
    // Favour what lies straight ahead and near: along / distance², as a focus moves by sight.
    const float score = along / glm::dot(offset, offset);
    // The strict comparison leaves a tie with the widget that was enabled first.
    if (score > bestScore) {
      bestScore = score;
      best = other;
    }
  }
  return best;
}

Selectable* Selectable::FirstSelectable(const GameObject* scope) {
  for (Selectable* s : Enabled())
    if (s && s->IsInteractable() && s->m_navigation != NavigationMode::None && Under(*s, scope)) return s;
  return nullptr;
}

void Selectable::Select() {
  UiSystem::Get().eventSystem().SetSelected(&gameObject());
}

// A derived widget that handles more kinds must still pass the rest on to this method, or its
// state stops following those events.
bool Selectable::Handles(UiEventKind kind) const {
  switch (kind) {
    case UiEventKind::PointerDown:
    case UiEventKind::PointerUp:
    case UiEventKind::PointerEnter:
    case UiEventKind::PointerExit:
    case UiEventKind::Select:
    case UiEventKind::Deselect:
      return true;
    default:
      return false;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A count rather than a flag: with two pointers down, lifting one leaves the widget pressed.
  ++pressCount_;
  RefreshState();
}
void Selectable::OnPointerUp(PointerEventData&) {
  // OnDisable may have reset the count while a pointer was down. If the late release took it to
  // -1, the next press would only bring it to 0 and not show.
  pressCount_ = std::max(0, pressCount_ - 1);
  RefreshState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  RefreshState();
}
void Selectable::OnSelect() {
  selected_ = true;
  RefreshState();
}
void Selectable::OnDeselect() {
  selected_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  Enabled().push_back(this);
  // The first call applies the transition even for Normal, because stateApplied_ is still false.
  RefreshState();
}

void Selectable::OnDisable() {
  std::erase(Enabled(), this);
  // Pointer state is dropped so the widget doesn't come back pressed or hovered. selected_ stays
  // until OnDeselect, and the visual state is worked out again in OnEnable.
  pressCount_ = 0;
  hovered_ = false;
}

void Selectable::Update() {
  // Polled because a CanvasGroup above can change interactability without any event reaching this
  // widget.
  RefreshState();
}

// The order of the tests is the priority: a focused widget under the pointer shows Selected, not
// Highlighted, and a press overrides both.
SelectionState Selectable::EvaluateState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressCount_ > 0) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::RefreshState() {
  const SelectionState next = EvaluateState();
  // Colours, sprites or a target graphic replaced while the state stays the same are therefore not
  // applied until the next change.
  if (stateApplied_ && next == state_) return;
  // Stored before the callbacks, so a RefreshState made from within one finds the state unchanged
  // and returns instead of recursing.
  state_ = next;
  stateApplied_ = true;
  ApplyTransition(next);
  OnSelectionStateChanged(next);
  onStateChanged.Raise(next);
}

void Selectable::ApplyTransition(SelectionState state) {
  Graphic* target = m_targetGraphic.get();
  if (!target) return;
  if (m_transition == SelectableTransition::ColorTint) {
    // Indexed by SelectionState, as is the sprite table below; reordering the enum means
    // reordering both.
    const Color tints[5] = {m_colors.normalColor, m_colors.highlightedColor, m_colors.pressedColor,
                            m_colors.selectedColor, m_colors.disabledColor};
    target->setTint(tints[static_cast<int>(state)]);
    return;
  }
  if (m_transition != SelectableTransition::SpriteSwap) return;
  auto* image = dynamic_cast<Image*>(target);
  if (!image) return;
  // Normal has no swap sprite, so returning to it passes null and removes the override, as does a
  // state whose sprite is unset.
  const AssetRef<Sprite>* sprites[5] = {nullptr, &m_spriteState.highlightedSprite,
                                        &m_spriteState.pressedSprite, &m_spriteState.selectedSprite,
                                        &m_spriteState.disabledSprite};
  const AssetRef<Sprite>* swap = sprites[static_cast<int>(state)];
  image->setOverrideSprite(swap && *swap ? swap->asset : nullptr);
}

}  // namespace Engine::UI
