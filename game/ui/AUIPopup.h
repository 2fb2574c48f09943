#pragma once
// Game::UI::AUIPopup: a dialog drawn over a panel, owned by the scene's AUIManager, which keeps at most
// one active: opening a popup closes the one before it.
//
// Activation raises the static onPopupOpened (the manager makes the popup its active one), plays the
// animator's "Show" state and blurs the background in. Close() sets the animator's "Hide" trigger and
// blurs out; the object stays active until the hide animation's event calls
// OnHideAnimationFinishedEvent(), which deactivates it (a popup without an animator deactivates at once).
// Deactivation raises onPopupClosed. Derived popups that override the lifecycle hooks call these first.
//
// m_animator is the Animator on the popup's own object and m_material a private copy of the blur material
// of the Image there ("_Size" goes 0 -> 0.7 in 0.35 s on opening and back on closing); both are optional.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Animator;
class Material;
}  // namespace Engine

namespace Game::UI {

class AUIManager;

class AUIPopup : public Engine::Behaviour {
 public:
  static constexpr float kBlurOpen = 0.7f;
  static constexpr float kBlurRate = 2.0f;  // per second

  static inline Engine::Event<AUIPopup*> onPopupOpened;
  Engine::Event<AUIPopup*> onPopupClosed;

  static void Describe(Engine::TypeBuilder<AUIPopup>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] AUIManager* UIManager() const;
  void SetUIManager(AUIManager* manager);

  [[nodiscard]] virtual bool IsClosable() const { return true; }
  virtual void Close();
  void OnHideAnimationFinishedEvent();

  // The background's blur now (0 without a blur material).
  [[nodiscard]] float blurSize() const;

 private:
  void StartBlur(float target);
  Engine::Routine Blur(float target);

  Engine::Ref<Engine::Animator> m_animator;
  std::shared_ptr<Engine::Material> m_material;
  Engine::Ref<AUIManager> uiManager_;
  Engine::RoutineHandle blur_;
};

}  // namespace Game::UI
