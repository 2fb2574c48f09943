#pragma once
// Game::Entities::Enemies::AEnemySpawner: a spawning point of one bug kind in the arena. Once told
// "StartSpawning", it checks every m_updateRate seconds whether it has room below m_maxUnits and then
// releases a wave of a drawn size, one bug per interval of its kind. Each wave counts whole at its start
// and each bug leaves the count at its death, so the spawner's population never passes its cap.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Wait.h"
#include "game/core/GameConfig.h"

namespace Game::Entities::Enemies {

class AEnemy;

class AEnemySpawner : public Engine::Behaviour {
 public:
  Engine::Event<std::int32_t> onSpawnUnits;
  Engine::Event<AEnemy*> onEnemySpawned, onEnemyDestroyed;

  std::int32_t m_minUnitsWave = 1;
  std::int32_t m_maxUnits = 5;
  float m_updateRate = 5.0f;

  static void Describe(Engine::TypeBuilder<AEnemySpawner>& type);

  void Start() override;

  void StartSpawning();
  void CheckWaveSpawn();
  // Starts releasing `count` bugs, counted at once; answers `count`.
  std::int32_t SpawnVave(std::int32_t count);

  [[nodiscard]] std::int32_t currentCount() const { return currentCount_; }
  [[nodiscard]] std::int32_t availableUnits() const { return m_maxUnits - currentCount_; }
  // The size of a wave with `room` bugs left below the cap: drawn in [m_minUnitsWave, room - 1], and
  // min(room, m_minUnitsWave) when that range is empty.
  [[nodiscard]] std::int32_t DrawWaveSize(std::int32_t room) const;

 protected:
  // The kind's template and interval.
  [[nodiscard]] virtual const GameConfig::BugConfig& bugConfig() const = 0;
  // What the kind gives each new bug before it is announced (its first waypoint).
  virtual void Prepare(AEnemy& /*bug*/) {}

 private:
  Engine::Routine UpdateRoutine();
  Engine::Routine ReleaseRoutine(std::int32_t count);
  void OnEnemyDestroyed(AEnemy* enemy);

  std::int32_t currentCount_ = 0;
  bool started_ = false;
  // Dropped at each bug's death; those left go with the spawner, so no handler outlives it.
  std::unordered_map<const AEnemy*, Engine::Subscription> deathSubscriptions_;
  Engine::Wait::Seconds updateWait_{5.0f};
};

}  // namespace Game::Entities::Enemies
