#pragma once
// Game::FighterSampleSceneManager: the controller of the fighter sample scene, a small match without
// rivals: it loads the arena "ArenaA" beside its scene, takes the arena in when it announces itself,
// builds the waypoint graph, spawns the local fighter on the arena's tutorial start (a random waypoint
// without one) and has the camera follow it.
// Keys for trying the fighter out: K hits it for m_hitDamage, H held hurts it by m_stepDamage every
// physics step, J deals a killing blow, X adds m_scoreStep score, R respawns it on a random waypoint once
// it is dead.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/ASceneManager.h"
#include "game/types/Identifiers.h"

namespace Game::Entities {
class Player;
}

namespace Game {

class AMap;
class GameCamera;

class FighterSampleSceneManager : public ASceneManager {
 public:
  Engine::Ref<GameCamera> m_camera;
  Types::CharacterId m_character = Types::CharacterId::Cat;
  std::string m_nickname = "Quill";
  std::int32_t m_hitDamage = 10;
  float m_stepDamage = 0.75f;
  std::int32_t m_scoreStep = 100;

  static void Describe(Engine::TypeBuilder<FighterSampleSceneManager>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  [[nodiscard]] Entities::Player* fighter() const;

 private:
  void OnMapLoaded(AMap& map);
  void SpawnFighter();

  Engine::Ref<Entities::Player> fighter_;
  Engine::Subscription mapLoaded_;
};

}  // namespace Game
