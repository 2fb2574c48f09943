#pragma once
// Game::GameCamera: keeps the orthographic camera on the followed fighter. Setting the target resets the
// view to game.cameraDistanceBase; from then on, after every object's frame step, the camera stands on
// the target's camera anchor, with no smoothing, bounds or zoom. A destroyed target stops the follow.
// Shake() jolts the view for a moment (a hit taken): the offset is only drawn, no rule of the match
// reads it, and it fades out over the shake's length.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Camera;
}
namespace Game::Entities {
class Player;
}

namespace Game {

class GameCamera : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> m_camera;

  static void Describe(Engine::TypeBuilder<GameCamera>& type);

  void LateUpdate() override;

  [[nodiscard]] Entities::Player* target() const { return m_target.get(); }
  void setTarget(Entities::Player* player);
  [[nodiscard]] float orthographicSize() const;
  void setOrthographicSize(float size);
  [[nodiscard]] Engine::Color backGroundColor() const;
  void setBackGroundColor(Engine::Color color);
  // Shakes by up to `amplitude` world units for `duration` seconds; a stronger shake replaces a weaker one.
  void Shake(float amplitude, float duration);
  [[nodiscard]] bool isShaking() const { return shakeLeft_ > 0.0f; }

 private:
  Engine::Ref<Entities::Player> m_target;
  float shakeAmplitude_ = 0.0f;
  float shakeDuration_ = 0.0f;
  float shakeLeft_ = 0.0f;
};

}  // namespace Game
