/*
 * Keeps one entry per object in contact, with a death subscription that removes it. DamageStep
 * first drops destroyed entries, then copies the remaining object pointers into walk_ and passes
 * them one by one to Hit, which searches entries_ again before touching anything.
 */
#include "game/entities/weapons/bullets/TouchedTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/entities/ADamageable.h"
#include "game/entities/weapons/bullets/ShotOwner.h"

namespace Game::Entities::Bullets {

void TouchedTargets::Enter(const HitTarget& target) {
  if (!target.damageable || !target.object || Contains(*target.object)) return;
  const Engine::GameObject* object = target.object;
  // The callback captures this, so the list must stay at its address while it holds entries. The
  // captured object pointer is only compared, never dereferenced.
  entries_.push_back({target.object, target.damageable,
                      target.damageable->SubscribeDeath([this, object] { Remove(object); })});
}

void TouchedTargets::Exit(const HitTarget& target) {
  Remove(target.object);
}

bool TouchedTargets::Contains(const Engine::GameObject& object) const {
  return std::ranges::any_of(entries_, [&object](const Entry& entry) { return entry.object == &object; });
}

std::vector<TouchedTargets::Entry>::iterator TouchedTargets::Locate(const Engine::GameObject* object) {
  return std::ranges::find_if(entries_, [object](const Entry& entry) { return entry.object == object; });
}

void TouchedTargets::Remove(const Engine::GameObject* object) {
  if (!object) return;
  if (const auto found = Locate(object); found != entries_.end()) entries_.erase(found);
}

// The walk goes over the objects listed when it began and looks each one up again, so whatever the hits'
// callbacks add or remove, no entry is reached through a stale index or iterator.
void TouchedTargets::DamageStep(const ShotOwner& owner, float perStep) {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.object || !entry.target; });
  walk_.clear();
  for (const Entry& entry : entries_) walk_.push_back(entry.object.get());
  for (const Engine::GameObject* object : walk_) Hit(owner, object, perStep);
}

void TouchedTargets::Hit(const ShotOwner& owner, const Engine::GameObject* object, float perStep) {
  const auto entry = Locate(object);
  // An earlier hit in the same walk may already have removed this object, which is then skipped.
  if (entry == entries_.end()) return;
  ADamageable* target = entry->target.get();
  if (!target || target->isDead()) {
    Remove(object);
    return;
  }
  const float dealt = owner.DamageAgainst(*target, perStep);
  // The theft counts the full damage of the hit, even when the target has less health left.
  if (target->yieldsStolenHealth()) owner.StealHealth(dealt);
  if (!target->TakeDamages(dealt)) return;
  owner.CreditKill(*target);
  // The death event may already have erased the entry; Remove searches anew and then finds
  // nothing, whereas the iterator from above could be stale by now.
  Remove(object);
}

}  // namespace Game::Entities::Bullets
