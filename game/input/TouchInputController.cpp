/*
 * Joins two sticks into one controller: it lays them out, hides their images when another device
 * is used, and forwards their outputs. ApplyLayout combines the stored settings and layout with
 * the zones first found on the sticks, then hands each stick a place relative to its own box. No
 * axis value is cached here, so a getter reads the stick's current output, and a missing stick
 * reads as zero.
 */
#include "game/input/TouchInputController.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputSettings.h"
#include "game/input/MoveJoystick.h"
#include "game/input/ShootJoystick.h"
#include "game/input/TouchLayout.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(TouchInputController, AInputController);

namespace {
// The edges swap roles so that the minimum stays the smaller: a zone from 0 to 0.4 across becomes
// 0.6 to 1. Heights are unchanged.
template <typename Zone>
Zone Mirrored(const Zone& zone) {
  return {{1.0f - zone.anchorMax.x, zone.anchorMin.y}, {1.0f - zone.anchorMin.x, zone.anchorMax.y}};
}
// Where a screen fraction falls within the zone's anchors (the zone spans its anchors exactly).
template <typename Zone>
glm::vec2 WithinZone(glm::vec2 centre, const Zone& zone) {
  // A centre at 0.2 in a zone from 0 to 0.5 falls at 0.4 of the zone. A zone with no extent
  // answers 0.5, its middle, instead of dividing by zero.
  const glm::vec2 span = zone.anchorMax - zone.anchorMin;
  return {span.x > 0.0f ? (centre.x - zone.anchorMin.x) / span.x : 0.5f,
          span.y > 0.0f ? (centre.y - zone.anchorMin.y) / span.y : 0.5f};
}
}  // namespace

void TouchInputController::Describe(Engine::TypeBuilder<TouchInputController>& type) {
  type.field("m_moveStick", &TouchInputController::m_moveStick)
      .field("m_shootStick", &TouchInputController::m_shootStick);
}

void TouchInputController::Awake() {
  const float opacity = InputSettings::Current().stickOpacity;
  for (VirtualJoystick* stick : {static_cast<VirtualJoystick*>(m_moveStick.get()),
                                 static_cast<VirtualJoystick*>(m_shootStick.get())}) {
    // The factor multiplies the current alpha in place, so repeating it would compound: 0.8 at
    // opacity 0.5 gives 0.4, then 0.2.
    if (stick) stick->ApplyOpacity(opacity);
  }
}

// Every enabling (the match's start, each resume) reads the layout again: the pause screen may have
// changed it.
void TouchInputController::OnEnable() {
  ApplyLayout();
}

void TouchInputController::ApplyLayout() {
  const InputSettings settings = InputSettings::Current();
  const TouchLayout layout = TouchLayout::Current();
  // The position in this array is also the index into authoredZones_, so the order must stay the
  // same between calls.
  const std::pair<VirtualJoystick*, TouchLayout::Element> sticks[] = {
      {m_moveStick.get(), TouchLayout::Element::MoveStick},
      {m_shootStick.get(), TouchLayout::Element::ShootStick}};
  for (std::size_t i = 0; i < std::size(sticks); ++i) {
    VirtualJoystick* stick = sticks[i].first;
    Engine::UI::RectTransform* box = stick ? stick->rectTransform() : nullptr;
    if (!box) continue;
    // Taken once only: reading the anchors again after a mirrored layout would mirror them back.
    if (!authoredZones_[i]) authoredZones_[i] = {box->anchorMin(), box->anchorMax()};
    const Zone zone = settings.leftHanded ? Mirrored(*authoredZones_[i]) : *authoredZones_[i];
    box->setAnchors(zone.anchorMin, zone.anchorMax);
    // Shown() mirrors the place just as the zone was mirrored above, so both are in on-screen
    // terms when WithinZone compares them.
    const TouchLayout::Place shown = layout.Shown(sticks[i].second, settings.leftHanded);
    stick->Place(WithinZone(shown.centre, zone), shown.size * settings.stickSize);
  }
}

void TouchInputController::Update() {
  const Engine::InputDevice device = Engine::Input::lastUsedDevice();
  const bool hide = device == Engine::InputDevice::KeyboardMouse || device == Engine::InputDevice::Controller;
  // Acts only on a change, so the sticks' own showing and hiding is not overridden every frame.
  if (hide == sticksHidden_) return;
  sticksHidden_ = hide;
  for (VirtualJoystick* stick : {static_cast<VirtualJoystick*>(m_moveStick.get()),
                                 static_cast<VirtualJoystick*>(m_shootStick.get())}) {
    if (stick) stick->SetHiddenForOtherDevice(hide);
  }
}

glm::vec2 TouchInputController::moveAxis() const {
  return m_moveStick ? m_moveStick->axis() : glm::vec2(0.0f);
}

glm::vec2 TouchInputController::shootAxis() const {
  return m_shootStick ? m_shootStick->axis() : glm::vec2(0.0f);
}

void TouchInputController::SetMovementActive(bool value) {
  if (m_moveStick) m_moveStick->gameObject().SetActive(value);
}

void TouchInputController::SetShootingActive(bool value) {
  if (m_shootStick) m_shootStick->gameObject().SetActive(value);
}

}  // namespace Game::Input
