#pragma once
// Game::ASceneManager: the base of every scene's one controller.
//
// Awake registers the controller with the root (GameManager::SetCurrentSceneManager) and with the
// scene's UI manager m_UIManager, when it has one (the start scene has none); when no root exists yet,
// the scene was opened without the start scene, and the start scene (build index 0) is loaded instead.
// SetSceneReady() raises onSceneReady, which hides the loading screen. Derived controllers that override
// Awake call this one first; UI() answers m_UIManager, narrowed by the controllers that know its kind.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game::UI {
class AUIManager;
}

namespace Game {

class ASceneManager : public Engine::Behaviour {
 public:
  // A scene loaded by name: the value's name is the scene's name.
  enum class Scene : std::int32_t { MainMenu = 0 };

  static inline Engine::Event<> onSceneReady;

  Engine::Ref<UI::AUIManager> m_UIManager;

  static void Describe(Engine::TypeBuilder<ASceneManager>& type);

  [[nodiscard]] virtual UI::AUIManager* UI() const;
  void Awake() override;
  void SetSceneReady();
  virtual void Quit() {}
};

}  // namespace Game

template <>
struct Engine::EnumNames<Game::ASceneManager::Scene> {
  static constexpr EnumEntry<Game::ASceneManager::Scene> entries[] = {
      {Game::ASceneManager::Scene::MainMenu, "MainMenu"}};
};
