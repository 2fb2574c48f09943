#pragma once
// Game::Entities::Bullets::TouchedTargets: the fighters, bugs and boxes inside a beam's tip or a damage
// area, and the damage they take every physics step. Bugs and boxes leave the list by their death event
// (so one killed during the walk is skipped, not hit twice); a fighter leaves when found dead.
//
// Per step, every listed target takes the per-step damage p (a bot's hit on the local fighter scaled by
// the bot's multiplier); a vampiric owner steals health for each hit, even on an invincible fighter;
// kills and broken boxes are credited to the owner.
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/entities/weapons/bullets/HitTarget.h"

namespace Engine {
class GameObject;
}

namespace Game::Entities::Bullets {

class ShotOwner;

class TouchedTargets {
 public:
  // Lists a fighter, bug or box (others are ignored); a target already listed is listed once.
  void Enter(const HitTarget& target);
  void Exit(const HitTarget& target);
  void Clear() { entries_.clear(); }
  // Deals `perStep` to every listed target.
  void DamageStep(const ShotOwner& owner, float perStep);

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] bool Contains(const Engine::GameObject& object) const;

 private:
  struct Entry {
    Engine::Ref<Engine::GameObject> object;
    HitTarget::Kind kind;
    Engine::Ref<Player> player;
    Engine::Ref<Enemies::AEnemy> enemy;
    Engine::Ref<Props::Box> box;
    Engine::Subscription death;
  };

  void Remove(const Engine::GameObject* object);
  // True when the walk must stay at this index (the entry left the list).
  bool HitPlayer(const ShotOwner& owner, std::size_t index, float perStep);
  bool HitEnemy(const ShotOwner& owner, std::size_t index, float perStep);
  bool HitBox(const ShotOwner& owner, std::size_t index, float perStep);

  std::vector<Entry> entries_;
};

}  // namespace Game::Entities::Bullets
