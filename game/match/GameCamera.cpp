#include "game/match/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"

namespace Game {

ENGINE_REGISTER_TYPE(GameCamera, Engine::Behaviour);

void GameCamera::Describe(Engine::TypeBuilder<GameCamera>& type) {
  type.field("m_camera", &GameCamera::m_camera);
}

void GameCamera::setTarget(Entities::Player* player) {
  setOrthographicSize(GameManager::config().game.cameraDistanceBase);
  m_target = player;
}

void GameCamera::LateUpdate() {
  const Entities::Player* followed = m_target.get();
  Engine::Camera* camera = m_camera.get();
  if (!followed || !camera) return;
  camera->transform().setPosition(followed->cameraTarget());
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
