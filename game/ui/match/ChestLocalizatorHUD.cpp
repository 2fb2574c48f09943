/*
 * Splits the marker's work in two: Place is pure geometry, from a target's screen point to a goal
 * and an angle, and LateUpdate moves the marker towards that goal. Visibility needs both the
 * caller's switch and a first target, and each setter reapplies the pair through Show.
 */
#include "game/ui/match/ChestLocalizatorHUD.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/types/GeometryHelper.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ChestLocalizatorHUD, Engine::Behaviour);

void ChestLocalizatorHUD::Describe(Engine::TypeBuilder<ChestLocalizatorHUD>& type) {
  type.field("offset", &ChestLocalizatorHUD::offset)
      .field("mark", &ChestLocalizatorHUD::mark)
      .field("label", &ChestLocalizatorHUD::label);
}

void ChestLocalizatorHUD::Awake() {
  // Looked up once; with no canvas above, LateUpdate places the marker at scale 1.
  canvas_ = gameObject().GetComponentInParent<Engine::UI::Canvas>();
  Show();
}

void ChestLocalizatorHUD::SetVisible(bool visible) {
  visible_ = visible;
  Show();
}

void ChestLocalizatorHUD::SetTarget(glm::vec2 worldPosition) {
  target = worldPosition;
  hasTarget_ = true;
  Show();
}

void ChestLocalizatorHUD::Show() {
  if (Engine::UI::RectTransform* marker = mark.get()) marker->gameObject().SetActive(visible_ && hasTarget_);
}

ChestLocalizatorHUD::Placement ChestLocalizatorHUD::Place(glm::vec2 targetOnScreen, glm::vec2 screenSize,
                                                          glm::vec2 offset, float canvasScale) {
  const Engine::UI::UiRect observedArea{-offset, screenSize + offset};
  if (observedArea.Contains(targetOnScreen))
    return {glm::trunc(targetOnScreen + glm::vec2(0.0f, 300.0f * canvasScale)), 0.0f};
  const glm::vec2 centre = screenSize * 0.5f;
  const glm::vec2 arrowBoxSize{screenSize.x, screenSize.y * 9.0f / 11.0f};
  const float d = arrowBoxSize.x * 0.5f;
  const float c = arrowBoxSize.y * 0.5f;
  const glm::vec2 v = targetOnScreen - centre;
  const float e = v.y / v.x;  // infinite straight above or below: the top or bottom edge
  // The slope e against the box's corner slope c / d picks the edge. On a 1100 x 1100 screen d =
  // 550 and c = 450; v = (1100, 550) gives e = 0.5, below 0.82, so the line leaves through the
  // right edge at (550, 275) from the centre.
  glm::vec2 edge;
  if (-c / d <= e && e <= c / d)
    edge = v.x > 0.0f ? glm::vec2(d, d * e) : glm::vec2(-d, -d * e);
  else
    edge = v.y > 0.0f ? glm::vec2(c / e, c) : glm::vec2(-c / e, -c);
  return {glm::trunc(centre + edge), Helpers::GeometryHelper::Angle(centre - targetOnScreen)};
}

void ChestLocalizatorHUD::LateUpdate() {
  Engine::UI::RectTransform* marker = mark.get();
  const Engine::Camera* camera = Engine::Camera::main();
  // Moves are relative to the last layout: none before the first one.
  if (!marker || !camera || !marker->gameObject().activeInHierarchy() || !marker->canvas()) return;
  const glm::vec2 screen = Engine::UI::UiSystem::Get().screen().size;
  const Placement wanted =
      Place(camera->WorldToScreenPoint(target), screen, offset, canvas_ ? canvas_->scaleFactor() : 1.0f);
  const glm::vec2 current = marker->screenPosition();
  // The share of the gap covered grows with the gap itself: at 0.02 s a frame, 25 pixels give 0.5,
  // and from 50 pixels on the clamp to 1 lands on the goal instead of passing it.
  const float step =
      std::clamp(Engine::Time::deltaTime() * glm::distance(current, wanted.position), 0.0f, 1.0f);
  marker->setScreenPosition(glm::mix(current, wanted.position, step));
  marker->transform().setLocalRotation(wanted.angle);
  if (Engine::UI::RectTransform* text = label.get())
    text->transform().setLocalRotation(wanted.angle > 90.0f || wanted.angle < -90.0f ? 180.0f : 0.0f);
}

}  // namespace Game::UI
