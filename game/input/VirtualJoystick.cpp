/*
 * Turns touches and pushed axes into a direction, and moves, shows and hides the two images to
 * match. Pointer handlers count touches and write axis_ through MoveStick; Update then lets a
 * pushed axis replace it, or zeroes it when nothing is held. Release and hiding may run as
 * routines that change the same images over several frames, so a new press, a disable or a device
 * change stops them first. Start must record the alphas before Appear can restore them.
 */
#include "game/input/VirtualJoystick.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(VirtualJoystick, Engine::UI::Graphic);

namespace {
glm::vec2 Normalized(glm::vec2 value) {
  const float length = glm::length(value);
  return length > 0.0f ? value / length : glm::vec2(0.0f);
}
Engine::UI::RectTransform* Box(const Engine::Ref<Engine::UI::Image>& image) {
  return image ? image->rectTransform() : nullptr;
}
void SetAlpha(Engine::UI::Image* image, float alpha) {
  if (!image) return;
  Engine::Color color = image->color();
  color.a = alpha;
  image->setColor(color);
}
}  // namespace

void VirtualJoystick::Describe(Engine::TypeBuilder<VirtualJoystick>& type) {
  using J = VirtualJoystick;
  type.field("m_stickArea", &J::m_stickArea)
      .field("m_stickHandler", &J::m_stickHandler)
      .field("m_maxDistance", &J::m_maxDistance)
      .field("m_dead", &J::m_dead)
      .field("m_animateRelease", &J::m_animateRelease)
      .field("m_realeaseAnimationSpeed", &J::m_realeaseAnimationSpeed)
      .field("m_allowHide", &J::m_allowHide)
      .field("m_animateHide", &J::m_animateHide)
      .field("m_hideAnimationSpeed", &J::m_hideAnimationSpeed)
      .field("m_autoPlacement", &J::m_autoPlacement);
}

void VirtualJoystick::Awake() {
  m_canvas = gameObject().GetComponentInParent<Engine::UI::Canvas>(true);
}

// These are the alphas Appear restores, so an opacity applied after this point would be lost at
// the next Appear.
void VirtualJoystick::Start() {
  if (m_stickArea) m_areaAlpha = m_stickArea->color().a;
  if (m_stickHandler) m_stickAlpha = m_stickHandler->color().a;
}

void VirtualJoystick::OnEnable() {
  // The player's setting replaces the authored m_autoPlacement at every enabling, so a change made
  // meanwhile takes effect then.
  if (GameManager::isInitialized()) m_autoPlacement = !GameManager::datas().fixedSticks();
  // Switched off while shown (pause, game over): back as it was, or a player who never touches the
  // screen would not see it again.
  if (shownWhenDisabled_) Appear();
  shownWhenDisabled_ = false;
}

void VirtualJoystick::OnDisable() {
  axis_ = {0.0f, 0.0f};
  // Stopped before centring, so that no routine moves the knob or changes its alpha afterwards.
  StopAnimations();
  BackToCenter();
  if (m_allowHide && m_autoPlacement) {
    // Must be read before Disapear, which deactivates the ring.
    shownWhenDisabled_ = m_stickArea && m_stickArea->gameObject().activeSelf();
    Disapear();
  }
  // A finger may still be down. With the count at zero, its later drag and release are ignored.
  m_touches = 0;
}

void VirtualJoystick::Update() {
  const glm::vec2 pushed = OverrideAxes();
  if (pushed.x != 0.0f || pushed.y != 0.0f) {
    // Two keys pushed as (1, 1) give about (0.71, 0.71), so a diagonal is no stronger than a
    // straight push.
    axis_ = Normalized(pushed);
  } else if (m_touches == 0) {
    axis_ = {0.0f, 0.0f};
  }
}

float VirtualJoystick::angle() const {
  const glm::vec2 direction = Normalized(axis_);
  if (direction == glm::vec2(0.0f)) return 0.0f;
  // Rounding can leave y just past 1, where acos gives NaN, hence the clamp. An axis of (1, 0)
  // gives 90 here and -90 after the sign; straight down gives 180.
  const float unsignedAngle = glm::degrees(std::acos(std::clamp(direction.y, -1.0f, 1.0f)));
  return axis_.x > 0.0f ? -unsignedAngle : unsignedAngle;
}

float VirtualJoystick::radius() const {
  const Engine::UI::RectTransform* ring = Box(m_stickArea);
  const float scale = m_canvas ? m_canvas->scaleFactor() : 1.0f;
  // A ring 200 wide at canvas scale 1.5 and m_maxDistance 0.9 gives 200 * 0.5 * 1.5 * 0.9 = 135
  // pixels.
  return ring ? ring->rect().size().x * 0.5f * scale * m_maxDistance : 0.0f;
}

glm::vec2 VirtualJoystick::ringPosition() const {
  const Engine::UI::RectTransform* ring = Box(m_stickArea);
  return ring ? ring->screenPosition() : glm::vec2(0.0f);
}

glm::vec2 VirtualJoystick::knobPosition() const {
  const Engine::UI::RectTransform* knob = Box(m_stickHandler);
  return knob ? knob->screenPosition() : glm::vec2(0.0f);
}

void VirtualJoystick::Appear() {
  if (m_stickArea) m_stickArea->gameObject().SetActive(true);
  if (m_stickHandler) m_stickHandler->gameObject().SetActive(true);
  // Disapear leaves the alphas at zero, so activating the images alone would not make them
  // visible.
  SetAlphas(m_areaAlpha, m_stickAlpha);
}

void VirtualJoystick::BackToCenter() {
  if (Engine::UI::RectTransform* knob = Box(m_stickHandler)) knob->setScreenPosition(ringPosition());
}

void VirtualJoystick::Disapear() {
  SetAlphas(0.0f, 0.0f);
  if (m_stickArea) m_stickArea->gameObject().SetActive(false);
  if (m_stickHandler) m_stickHandler->gameObject().SetActive(false);
}

void VirtualJoystick::MoveStick(glm::vec2 position) {
  const glm::vec2 ring = ringPosition();
  const float r = radius();
  Engine::UI::RectTransform* knob = Box(m_stickHandler);
  // Without a ring or with no width there is nothing to divide by, and axis_ keeps its value.
  if (r <= 0.0f) return;
  // The offset is measured in radii. With a radius of 135, a pointer 270 pixels to the right gives
  // (2, 0): the knob stops at the rim and the axis is (1, 0).
  const glm::vec2 offset = (position - ring) / r;
  const float distance = glm::length(offset);
  if (distance > 1.0f) {
    const glm::vec2 direction = offset / distance;
    if (knob) knob->setScreenPosition(ring + direction * r);
    axis_ = direction;
    return;
  }
  if (knob) knob->setScreenPosition(position);
  // The knob follows the finger even in the dead zone. With m_dead at 0.25 and a radius of 135, 27
  // pixels (0.2) gives zero and 54 pixels (0.4) gives a full unit direction.
  axis_ = distance > m_dead ? offset / distance : glm::vec2(0.0f);
}

// The knob shows the strength but the axis does not: (0.5, 0) puts the knob halfway out and sets
// the axis to (1, 0). The dead zone is not applied, and with no touch or push the next Update
// zeroes the axis.
void VirtualJoystick::OverrideJoystick(glm::vec2 value) {
  const float length = glm::length(value);
  const glm::vec2 cut = length > 1.0f ? value / length : value;
  if (Engine::UI::RectTransform* knob = Box(m_stickHandler))
    knob->setScreenPosition(ringPosition() + cut * radius());
  axis_ = Normalized(value);
}

std::string VirtualJoystick::ToString() const {
  return fmt::format("[Joystick: axis=({:.2f}, {:.2f}), Angle={}]", axis_.x, axis_.y, angle());
}

void VirtualJoystick::SetHiddenForOtherDevice(bool hidden) {
  // A repeated hide must stop here, or shownBeforeHiding_ would record the already hidden ring.
  if (hidden == hiddenForOtherDevice_) return;
  hiddenForOtherDevice_ = hidden;
  if (hidden) {
    // A fade left running would end in its own Disapear, perhaps after the images had been shown
    // again.
    StopAnimations();
    shownBeforeHiding_ = m_stickArea && m_stickArea->gameObject().activeSelf();
    Disapear();
    return;
  }
  // A floating stick that a finger just placed is already shown.
  if (shownBeforeHiding_ || m_touches > 0) Appear();
}

void VirtualJoystick::ApplyOpacity(float opacity) {
  for (Engine::UI::Image* image : {m_stickArea.get(), m_stickHandler.get()})
    SetAlpha(image, image ? image->color().a * opacity : 0.0f);
}

void VirtualJoystick::Place(glm::vec2 anchor, float sizeScale) {
  Engine::UI::RectTransform* ring = Box(m_stickArea);
  Engine::UI::RectTransform* knob = Box(m_stickHandler);
  // Sizes are captured on the first call so that scales do not compound: a ring of 200 placed at
  // 1.5 becomes 300, and placed again at 1 returns to 200.
  if (!authoredSizes_)
    authoredSizes_.emplace(ring ? ring->sizeDelta() : glm::vec2(0.0f),
                           knob ? knob->sizeDelta() : glm::vec2(0.0f));
  const auto put = [anchor](Engine::UI::RectTransform* box, glm::vec2 size) {
    if (!box) return;
    box->setAnchors(anchor, anchor);
    box->setPivot({0.5f, 0.5f});
    box->setAnchoredPosition({0.0f, 0.0f});
    box->setSizeDelta(size);
  };
  put(ring, authoredSizes_->first * sizeScale);
  put(knob, authoredSizes_->second * sizeScale);
}

bool VirtualJoystick::Handles(Engine::UI::UiEventKind kind) const {
  using K = Engine::UI::UiEventKind;
  return kind == K::PointerDown || kind == K::PointerUp || kind == K::BeginDrag || kind == K::Drag;
}

void VirtualJoystick::OnPointerDown(Engine::UI::PointerEventData& pointer) {
  if (IsMouse(pointer)) return;
  m_touches += 1;
  // Later fingers are counted, so that the stick holds until the last one lifts, but they do not
  // move the ring.
  if (m_touches > 1) return;
  StopAnimations();
  if (m_autoPlacement) {
    Appear();
    if (Engine::UI::RectTransform* ring = Box(m_stickArea)) ring->setScreenPosition(pointer.position);
  }
  // A floating ring now sits under the finger, so the offset is zero until a drag; a fixed ring
  // may give a direction at once.
  MoveStick(pointer.position);
}

void VirtualJoystick::OnBeginDrag(Engine::UI::PointerEventData& pointer) {
  OnDrag(pointer);
}

void VirtualJoystick::OnDrag(Engine::UI::PointerEventData& pointer) {
  if (IsMouse(pointer) || m_touches == 0) return;
  MoveStick(pointer.position);
}

void VirtualJoystick::OnPointerUp(Engine::UI::PointerEventData& pointer) {
  // The zero check keeps the count from going negative when a release arrives after a disable.
  if (IsMouse(pointer) || m_touches == 0) return;
  m_touches -= 1;
  if (m_touches > 0) return;
  axis_ = {0.0f, 0.0f};
  if (m_animateRelease) {
    StopAnimations();
    animation_ = StartRoutine(GlideBack(m_realeaseAnimationSpeed));
  } else {
    BackToCenter();
  }
  if (!(m_allowHide && m_autoPlacement)) return;
  // The knob goes with the ring: a knob alone on the screen reads as a stuck control.
  if (m_animateHide) {
    // This may run beside GlideBack and replaces its handle in animation_; StopAnimations still
    // ends both, since it stops all routines.
    animation_ = StartRoutine(FadeOut(m_hideAnimationSpeed));
  } else {
    Disapear();
  }
}

void VirtualJoystick::StopAnimations() {
  StopAllRoutines();
  animation_ = {};
}

void VirtualJoystick::SetAlphas(float area, float stick) {
  SetAlpha(m_stickArea.get(), area);
  SetAlpha(m_stickHandler.get(), stick);
}

Engine::Routine VirtualJoystick::GlideBack(float speed) {
  static const Engine::Wait::EndOfFrame endOfFrame;
  while (gameObject().activeSelf() && glm::distance(knobPosition(), ringPosition()) > 0.1f) {
    if (Engine::UI::RectTransform* knob = Box(m_stickHandler)) {
      // Each frame covers a share of the remaining gap: at speed 5 and 0.02 seconds the share is
      // 0.1, so 100 pixels become 90, then 81. The cap at 1 prevents overshoot on a long frame.
      // The gap only shrinks towards zero, so the loop ends at 0.1 pixels and BackToCenter closes
      // the rest.
      const float t = std::min(1.0f, Engine::Time::deltaTime() * speed);
      knob->setScreenPosition(knob->screenPosition() + (ringPosition() - knob->screenPosition()) * t);
    }
    co_await endOfFrame;
  }
  BackToCenter();
}

Engine::Routine VirtualJoystick::FadeOut(float speed) {
  static const Engine::Wait::EndOfFrame endOfFrame;
  const auto alphaOf = [](const Engine::Ref<Engine::UI::Image>& image) {
    return image ? image->color().a : 0.0f;
  };
  while ((gameObject().activeSelf() && alphaOf(m_stickArea) > 0.03f) || alphaOf(m_stickHandler) > 0.03f) {
    const float t = std::min(1.0f, Engine::Time::deltaTime() * speed);
    SetAlphas(alphaOf(m_stickArea) * (1.0f - t), alphaOf(m_stickHandler) * (1.0f - t));
    // The loop condition ties activity only to the ring's alpha, so without this a visible knob
    // would keep the fade going on an inactive object.
    if (!gameObject().activeSelf()) break;
    co_await endOfFrame;
  }
  // Clears the last trace of alpha, up to 0.03, and deactivates both images.
  Disapear();
}

}  // namespace Game::Input
