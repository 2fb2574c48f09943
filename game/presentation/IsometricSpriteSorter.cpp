/*
 * Derives the drawing order of an object's sprites from its height relative to the main camera.
 * Awake puts the listed renderers at the lowest order; OnEnable and LateUpdate then call
 * ComputeOrder. yStep_ remembers the last band, so orders are rewritten only when the object
 * changes band.
 */
#include "game/presentation/IsometricSpriteSorter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Game::Presentation {

ENGINE_REGISTER_TYPE(IsometricSpriteSorter, Engine::Behaviour);

void IsometricSpriteSorter::Describe(Engine::TypeBuilder<IsometricSpriteSorter>& type) {
  type.field("m_sprites", &IsometricSpriteSorter::m_sprites)
      .field("m_pivotOffsetY", &IsometricSpriteSorter::m_pivotOffsetY)
      .field("m_sortingStep", &IsometricSpriteSorter::m_sortingStep)
      .field("m_sortingThreshold", &IsometricSpriteSorter::m_sortingThreshold);
}

void IsometricSpriteSorter::Awake() {
  for (const Entry& entry : m_sprites)
    if (Engine::Renderer* renderer = entry.renderer.get())
      renderer->setSortingOrder(Engine::Renderer::kLowestOrder);
}

void IsometricSpriteSorter::AddSprite(Engine::Renderer& renderer, std::int32_t orderInLayer) {
  renderer.setSortingOrder(Engine::Renderer::kLowestOrder);
  m_sprites.push_back({&renderer, orderInLayer});
}

void IsometricSpriteSorter::OnEnable() {
  ComputeOrder();
}

void IsometricSpriteSorter::LateUpdate() {
  if (m_sprites.empty()) return;
  const Engine::Renderer* first = m_sprites.front().renderer.get();
  // The first entry's visibility decides for the whole list, so its position in m_sprites matters.
  if (first && first->isVisible()) ComputeOrder();
}

void IsometricSpriteSorter::ComputeOrder() {
  const Engine::Camera* camera = Engine::Camera::main();
  // A threshold of zero or less turns sorting off and never reaches the division below.
  if (!camera || m_sortingThreshold <= 0.0f) return;
  float y = transform().position().y;
  if (m_pivotOffsetY != 0.0f) y += m_pivotOffsetY;
  // At 0.26 above the camera with a threshold of 0.025, 10.4 truncates to band 10; yStep_ becomes
  // -10, and a step of 5 puts each sprite 50 below its base order.
  const auto band =
      static_cast<std::int32_t>(std::trunc((y - camera->transform().position().y) / m_sortingThreshold));
  if (-band == yStep_) return;
  yStep_ = -band;
  for (const Entry& entry : m_sprites)
    if (Engine::Renderer* renderer = entry.renderer.get())
      renderer->setSortingOrder(entry.orderInLayer + yStep_ * m_sortingStep);
}

}  // namespace Game::Presentation
