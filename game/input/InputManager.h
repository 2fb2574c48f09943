#pragma once
// Game::Input::InputManager: the match scene's one input manager. It owns the controller in use (the
// touch controller; the keyboard-and-mouse one beside it is switched off at start) and stands for the
// whole local input: its object holds the controllers and the sticks, so switching it off zeroes every
// axis through their disable handling and switching it on brings them back with zero output.
//
// The first manager created is `singleton`; a later one destroys its object at once. The static
// accessors act on the singleton and answer zero / do nothing without one. They are inline so that the
// fighter's controller and the match, which only read axes and flip the switch, need not link this
// module.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/input/AInputController.h"

namespace Game::Input {

class InputManager : public Engine::Behaviour {
 public:
  Engine::Ref<AInputController> m_touchInputs;
  Engine::Ref<AInputController> m_standaloneInputs;

  static void Describe(Engine::TypeBuilder<InputManager>& type);

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] static InputManager* singleton() { return singleton_.get(); }
  [[nodiscard]] AInputController* inputSystem() const { return m_inputSystem.get(); }

  [[nodiscard]] static glm::vec2 moveAxis() {
    const AInputController* controller = ActiveController();
    return controller ? controller->moveAxis() : glm::vec2(0.0f);
  }
  [[nodiscard]] static glm::vec2 shootAxis() {
    const AInputController* controller = ActiveController();
    return controller ? controller->shootAxis() : glm::vec2(0.0f);
  }
  [[nodiscard]] static bool isActive() {
    const InputManager* manager = singleton();
    return manager && manager->gameObject().activeSelf();
  }
  static void setIsActive(bool value) {
    if (InputManager* manager = singleton()) manager->gameObject().SetActive(value);
  }
  static void SetMovevementActive(bool value) {
    if (AInputController* controller = ActiveController()) controller->SetMovementActive(value);
  }
  static void SetShootingActive(bool value) {
    if (AInputController* controller = ActiveController()) controller->SetShootingActive(value);
  }

 private:
  [[nodiscard]] static AInputController* ActiveController() {
    const InputManager* manager = singleton();
    return manager ? manager->m_inputSystem.get() : nullptr;
  }

  static inline Engine::Ref<InputManager> singleton_;
  Engine::Ref<AInputController> m_inputSystem;
};

}  // namespace Game::Input
