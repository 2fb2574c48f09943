#include "game/input/TouchInputController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputSettings.h"
#include "game/input/MoveJoystick.h"
#include "game/input/ShootJoystick.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(TouchInputController, AInputController);

namespace {
// Mirrors a box about its parent's vertical centre line.
void Mirror(Engine::UI::RectTransform* box) {
  if (!box) return;
  const glm::vec2 min = box->anchorMin();
  const glm::vec2 max = box->anchorMax();
  box->setAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
  box->setPivot({1.0f - box->pivot().x, box->pivot().y});
  box->setAnchoredPosition({-box->anchoredPosition().x, box->anchoredPosition().y});
}
void MirrorStick(VirtualJoystick* stick) {
  if (!stick) return;
  Mirror(stick->rectTransform());
  if (stick->m_stickArea) Mirror(stick->m_stickArea->rectTransform());
  if (stick->m_stickHandler) Mirror(stick->m_stickHandler->rectTransform());
}
}  // namespace

void TouchInputController::Describe(Engine::TypeBuilder<TouchInputController>& type) {
  type.field("m_moveStick", &TouchInputController::m_moveStick)
      .field("m_shootStick", &TouchInputController::m_shootStick);
}

void TouchInputController::Awake() {
  const InputSettings settings = InputSettings::Current();
  for (VirtualJoystick* stick : {static_cast<VirtualJoystick*>(m_moveStick.get()),
                                 static_cast<VirtualJoystick*>(m_shootStick.get())}) {
    if (stick) stick->ApplyLook(settings.stickSize, settings.stickOpacity);
  }
  if (!settings.leftHanded) return;
  MirrorStick(m_moveStick.get());
  MirrorStick(m_shootStick.get());
}

void TouchInputController::Update() {
  const Engine::InputDevice device = Engine::Input::lastUsedDevice();
  const bool hide = device == Engine::InputDevice::KeyboardMouse || device == Engine::InputDevice::Controller;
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
