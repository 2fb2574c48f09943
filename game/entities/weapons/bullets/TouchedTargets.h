#pragma once
// Game::Entities::Bullets::TouchedTargets: the fighters, bugs and boxes inside a beam's tip or a damage
// area, and the damage they take every physics step. A target leaves the list when it dies or breaks (by
// its death event, or when the walk finds it dead) and when its contact ends.
//
// Per step, every listed target takes the per-step damage p (a bot's hit on the local fighter scaled by
// the bot's multiplier); a vampiric owner steals health for each hit on a fighter or bug, even on an
// invincible fighter; kills and broken boxes are credited to the owner.
//
// Invariants: the callbacks a hit sets off (a death event, the contact that ends when a killed fighter's
// body switches off, a new contact) may add or remove any entry during the walk: each listed target is
// still hit at most once per step and no entry is removed twice.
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
    Engine::Ref<ADamageable> target;
    Engine::Subscription death;
  };

  void Remove(const Engine::GameObject* object);
  [[nodiscard]] std::vector<Entry>::iterator Locate(const Engine::GameObject* object);
  void Hit(const ShotOwner& owner, const Engine::GameObject* object, float perStep);

  std::vector<Entry> entries_;
  // The objects listed when a step began; reused so a step allocates nothing.
  std::vector<const Engine::GameObject*> walk_;
};

}  // namespace Game::Entities::Bullets
