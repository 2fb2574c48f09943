#pragma once
// Game::Audio::SoundFalloff: how loud and how far left or right a sound on an object is heard, from its
// 2D offset to the main camera (our sounds fade and pan in the plane; the engine's sources do not know
// where they are). Full volume up to minDistance, silence beyond maxDistance, a straight fade between;
// pan is the horizontal offset over maxDistance, clamped to -1 (left) .. 1 (right). With no main camera
// (menus, bare test scenes) every sound is heard at the listener: full volume, centred.
#include <glm/vec2.hpp>

namespace Engine {
class Component;
}

namespace Game::Audio {

struct SoundFalloff {
  float minDistance = 5.0f;
  float maxDistance = 20.0f;

  // Offset from the main camera to the component's object, in world units.
  [[nodiscard]] static glm::vec2 OffsetFromListener(const Engine::Component& emitter);

  [[nodiscard]] bool OutOfRange(glm::vec2 offset) const;
  [[nodiscard]] float Volume(glm::vec2 offset) const;
  [[nodiscard]] float Pan(glm::vec2 offset) const;
};

}  // namespace Game::Audio
