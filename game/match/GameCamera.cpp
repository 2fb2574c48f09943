/*
 * Places the camera on the followed fighter late in the frame and adds a decaying offset while a
 * shake runs. Shake only records amplitude, length and time left; LateUpdate turns these into the
 * offset and counts the time down. The size and colour accessors pass through to the engine
 * camera, and without one the getters return defaults and the setters do nothing.
 */
#include "game/match/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"

namespace Game {

ENGINE_REGISTER_TYPE(GameCamera, Engine::Behaviour);

void GameCamera::Describe(Engine::TypeBuilder<GameCamera>& type) {
  type.field("m_camera", &GameCamera::m_camera);
}

// A null player is accepted: the view size is still reset, and LateUpdate then leaves the camera
// where it stands. A running shake is not cleared.
void GameCamera::setTarget(Entities::Player* player) {
  setOrthographicSize(GameManager::config().game.cameraDistanceBase);
  m_target = player;
}

void GameCamera::LateUpdate() {
  const Entities::Player* followed = m_target.get();
  Engine::Camera* camera = m_camera.get();
  if (!followed || !camera) return;
  glm::vec2 offset{0.0f, 0.0f};
  if (shakeLeft_ > 0.0f) {
    // Two unrelated frequencies make the jolt look random without drawing from any random source.
    const float strength = shakeAmplitude_ * shakeLeft_ / shakeDuration_;
    // Elapsed time starts at 0, where the sine is 0 and the cosine 1, so a shake opens with a
    // purely vertical jolt of full strength.
    const float t = shakeDuration_ - shakeLeft_;
    offset = strength * glm::vec2(std::sin(t * 71.0f), std::cos(t * 53.0f));
    // Unscaled time lets the shake run out at its real length even when game time is slowed or
    // stopped.
    shakeLeft_ = std::max(0.0f, shakeLeft_ - Engine::Time::unscaledDeltaTime());
  }
  camera->transform().setPosition(followed->cameraTarget() + offset);
}

// Compares against the faded strength, not the original amplitude. A shake of 0.5 over 0.4 s with
// 0.1 s left counts as 0.125, so a new one of 0.1 is ignored while 0.2 takes over. Refusing
// lengths of zero or less keeps shakeDuration_ positive whenever shakeLeft_ is, which the
// divisions rely on.
void GameCamera::Shake(float amplitude, float duration) {
  if (duration <= 0.0f) return;
  const float current = shakeLeft_ > 0.0f ? shakeAmplitude_ * shakeLeft_ / shakeDuration_ : 0.0f;
  if (amplitude < current) return;
  shakeAmplitude_ = amplitude;
  shakeDuration_ = duration;
  shakeLeft_ = duration;
}

float GameCamera::orthographicSize() const {
  return m_camera ? m_camera->orthographicSize() : 0.0f;
}

void GameCamera::setOrthographicSize(float size) {
  if (m_camera) m_camera->setOrthographicSize(size);
}

Engine::Color GameCamera::backGroundColor() const {
  return m_camera ? m_camera->backgroundColor() : Engine::Color{};
}

void GameCamera::setBackGroundColor(Engine::Color color) {
  if (m_camera) m_camera->setBackgroundColor(color);
}

}  // namespace Game
