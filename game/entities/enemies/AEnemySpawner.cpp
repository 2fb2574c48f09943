/*
 * Releases bugs in waves under a population cap. StartSpawning starts a routine that calls
 * CheckWaveSpawn again and again; a check sizes the wave by the room left, then SpawnVave starts a
 * second routine that creates the bugs one at a time. Both work on currentCount_, raised by a
 * whole wave at once and lowered through each bug's onDeath. A kind supplies its template and
 * interval through bugConfig.
 */
#include "game/entities/enemies/AEnemySpawner.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/entities/enemies/AEnemy.h"

namespace Game::Entities::Enemies {

ENGINE_REGISTER_TYPE(AEnemySpawner, Engine::Behaviour);

void AEnemySpawner::Describe(Engine::TypeBuilder<AEnemySpawner>& type) {
  type.field("m_minUnitsWave", &AEnemySpawner::m_minUnitsWave)
      .field("m_maxUnits", &AEnemySpawner::m_maxUnits)
      .field("m_updateRate", &AEnemySpawner::m_updateRate)
      .message("StartSpawning", &AEnemySpawner::StartSpawning)
      .message("CheckWaveSpawn", &AEnemySpawner::CheckWaveSpawn);
}

void AEnemySpawner::Start() {
  updateWait_ = Engine::Wait::Seconds(m_updateRate);
  started_ = true;
}

void AEnemySpawner::StartSpawning() {
  StartRoutine(UpdateRoutine());
}

Engine::Routine AEnemySpawner::UpdateRoutine() {
  for (;;) {
    CheckWaveSpawn();
    // Started before this spawner's first frame, the wait is not made yet: one frame instead.
    if (started_) {
      co_await updateWait_;
    } else {
      co_await Engine::Wait::NextFrame{};
    }
  }
}

std::int32_t AEnemySpawner::DrawWaveSize(std::int32_t room) const {
  // The engine's draw answers its lower bound for an empty range, which could pass the room left.
  if (room <= m_minUnitsWave) return std::min(room, m_minUnitsWave);
  // With a minimum of 1 and room for 5, this draws 1 to 4.
  return Engine::Random::Range(m_minUnitsWave, room);
}

void AEnemySpawner::CheckWaveSpawn() {
  const std::int32_t room = availableUnits();
  if (room <= 0) return;
  const std::int32_t count = DrawWaveSize(room);
  if (count <= 0) return;
  SpawnVave(count);
  spdlog::info("{}: a wave of {}, {} alive of at most {}", gameObject().name(), count, currentCount_,
               m_maxUnits);
  onSpawnUnits.Raise(count);
}

std::int32_t AEnemySpawner::SpawnVave(std::int32_t count) {
  // Counted before the first bug exists, so a check made during a slow release can't hand out the
  // same room twice: with a cap of 5, a wave of 3 leaves room for 2 at once.
  currentCount_ += count;
  StartRoutine(ReleaseRoutine(count));
  return count;
}

Engine::Routine AEnemySpawner::ReleaseRoutine(std::int32_t count) {
  // The reference is held across the waits below, so what bugConfig returns must stay valid until
  // the wave is out.
  const GameConfig::BugConfig& kind = bugConfig();
  const Engine::Wait::Seconds interval(kind.spawnerDelay);
  for (std::int32_t i = 0; i < count; ++i) {
    Engine::GameObject* object = Engine::Instantiate(kind.prefab, nullptr, transform().position());
    if (AEnemy* bug = object ? object->GetComponent<AEnemy>() : nullptr) {
      deathSubscriptions_.emplace(bug,
                                  bug->onDeath.Subscribe([this](AEnemy* dead) { OnEnemyDestroyed(dead); }));
      // Prepared before the announcement, so listeners of onEnemySpawned get a bug that already
      // has its first waypoint.
      Prepare(*bug);
      onEnemySpawned.Raise(bug);
    }
    co_await interval;
  }
}

void AEnemySpawner::OnEnemyDestroyed(AEnemy* enemy) {
  deathSubscriptions_.erase(enemy);
  --currentCount_;
  onEnemyDestroyed.Raise(enemy);
}

}  // namespace Game::Entities::Enemies
