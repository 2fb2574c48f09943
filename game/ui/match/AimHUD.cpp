/*
 * Places and shows a crosshair image from an aim direction. Both happen inside setAimDirection, so
 * nothing runs per frame.
 */
#include "game/ui/match/AimHUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AimHUD, Engine::Behaviour);

void AimHUD::Describe(Engine::TypeBuilder<AimHUD>& type) {
  type.field("m_crosshair", &AimHUD::m_crosshair).field("m_crosshairDistance", &AimHUD::m_crosshairDistance);
}

void AimHUD::Awake() {
  Widgets::Show(m_crosshair, false);
}

void AimHUD::setAimDirection(glm::vec2 direction) {
  aimDirection_ = direction;
  Widgets::Show(m_crosshair, direction != glm::vec2(0.0f, 0.0f));
  Engine::UI::Image* crosshair = m_crosshair.get();
  if (!crosshair) return;
  // The direction is used at its given length, not normalised: with a distance of 160, (0.5, 0)
  // puts the crosshair at x = 80.
  if (auto* rect = crosshair->gameObject().GetComponent<Engine::UI::RectTransform>())
    rect->setAnchoredPosition(direction * m_crosshairDistance);
}

}  // namespace Game::UI
