/*
 * Runs a popup's opening and closing by switching its object on and off, with the animator and a
 * blur routine alongside. OnEnable() starts both for opening. Close() starts both for closing and
 * leaves the object active until OnHideAnimationFinishedEvent() switches it off, which in turn
 * brings OnDisable(). Awake() fills the animator and material that the rest uses, and each step
 * copes with either being null.
 */
#include "game/ui/AUIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/ui/AUIManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AUIPopup, Engine::Behaviour);

namespace {
constexpr const char* kBlurProperty = "_Size";
}

void AUIPopup::Describe(Engine::TypeBuilder<AUIPopup>& type) {
  type.message("OnHideAnimationFinishedEvent", &AUIPopup::OnHideAnimationFinishedEvent);
}

void AUIPopup::Awake() {
  m_animator = GetComponent<Engine::Animator>();
  auto* background = GetComponent<Engine::UI::Image>();
  if (background && background->material()) {
    // Each popup animates its own copy: the material asset is shared by every popup.
    m_material = background->material()->Clone();
    background->setMaterial(m_material);
  }
}

void AUIPopup::OnEnable() {
  onPopupOpened.Raise(this);
  if (Engine::Animator* animator = m_animator.get()) {
    // A "Hide" trigger left over from an earlier close would send the reopened popup straight out
    // again.
    animator->ResetTrigger("Hide");
    animator->Play("Show");
  }
  StartBlur(kBlurOpen);
}

void AUIPopup::OnDisable() {
  onPopupClosed.Raise(this);
}

AUIManager* AUIPopup::UIManager() const {
  return uiManager_.get();
}

void AUIPopup::SetUIManager(AUIManager* manager) {
  uiManager_ = manager;
}

void AUIPopup::Close() {
  if (!gameObject().activeInHierarchy()) return;
  Engine::Animator* animator = m_animator.get();
  // With no running animator the hide event would not arrive, so the popup is switched off here
  // instead.
  if (!animator || !animator->isActiveAndEnabled()) {
    OnHideAnimationFinishedEvent();
    return;
  }
  animator->SetTrigger("Hide");
  StartBlur(0.0f);
}

void AUIPopup::OnHideAnimationFinishedEvent() {
  gameObject().SetActive(false);
}

float AUIPopup::blurSize() const {
  return m_material ? m_material->GetFloat(kBlurProperty) : 0.0f;
}

void AUIPopup::StartBlur(float target) {
  // Two routines would write the same property in turn, so the earlier one is stopped first.
  StopRoutine(blur_);
  blur_ = StartRoutine(Blur(target));
}

// Real time: a popup over a frozen match still opens and closes.
Engine::Routine AUIPopup::Blur(float target) {
  if (!m_material) co_return;
  const bool opening = target != 0.0f;
  float value = opening ? 0.0f : kBlurOpen;
  const float step = opening ? kBlurRate : -kBlurRate;
  m_material->SetFloat(kBlurProperty, value);
  while (opening ? value < target : value > target) {
    co_await Engine::Wait::NextFrame();
    value += step * Engine::Time::unscaledDeltaTime();
    m_material->SetFloat(kBlurProperty, value);
  }
  // The last step can pass the target (0.69 + 2.0 * 0.016 = 0.722 against 0.7), so the exact value
  // is written at the end.
  m_material->SetFloat(kBlurProperty, target);
}

}  // namespace Game::UI
