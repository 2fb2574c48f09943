/*
 * Settles which manager is the singleton, then applies the player's key bindings and makes the
 * touch controller the active one.
 */
#include "game/input/InputManager.h"

#include "engine/core/GameObject.h"
#include "game/input/InputSettings.h"

namespace Game::Input {

ENGINE_REGISTER_TYPE(InputManager, Engine::Behaviour);

void InputManager::Describe(Engine::TypeBuilder<InputManager>& type) {
  type.field("m_touchInputs", &InputManager::m_touchInputs)
      .field("m_standaloneInputs", &InputManager::m_standaloneInputs);
}

void InputManager::Awake() {
  if (singleton_ && singleton_.get() != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
  InputSettings::ApplyBindingsFile();
  m_inputSystem = m_touchInputs;
  if (m_touchInputs) m_touchInputs->gameObject().SetActive(true);
  if (m_standaloneInputs) m_standaloneInputs->gameObject().SetActive(false);
}

void InputManager::OnDestroy() {
  // A rejected duplicate is destroyed too and must not clear the reference to the manager that
  // stays.
  if (singleton_.get() == this) singleton_.reset();
}

}  // namespace Game::Input
