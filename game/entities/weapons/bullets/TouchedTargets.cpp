#include "game/entities/weapons/bullets/TouchedTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/bullets/ShotOwner.h"

namespace Game::Entities::Bullets {

using Kind = HitTarget::Kind;

void TouchedTargets::Enter(const HitTarget& target) {
  if (target.kind != Kind::Player && target.kind != Kind::Enemy && target.kind != Kind::Box) return;
  if (!target.object || Contains(*target.object)) return;
  Entry entry{target.object, target.kind, target.player, target.enemy, target.box, {}};
  const Engine::GameObject* object = target.object;
  if (target.enemy)
    entry.death = target.enemy->onDeath.Subscribe([this, object](Enemies::AEnemy*) { Remove(object); });
  if (target.box)
    entry.death = target.box->onDeath.Subscribe([this, object](Props::Box*) { Remove(object); });
  entries_.push_back(std::move(entry));
}

void TouchedTargets::Exit(const HitTarget& target) {
  Remove(target.object);
}

bool TouchedTargets::Contains(const Engine::GameObject& object) const {
  return std::ranges::any_of(entries_, [&object](const Entry& entry) { return entry.object == &object; });
}

void TouchedTargets::Remove(const Engine::GameObject* object) {
  if (!object) return;
  const auto found =
      std::ranges::find_if(entries_, [object](const Entry& entry) { return entry.object == object; });
  if (found != entries_.end()) entries_.erase(found);
}

void TouchedTargets::DamageStep(const ShotOwner& owner, float perStep) {
  std::size_t index = 0;
  while (index < entries_.size()) {
    bool left = false;
    switch (entries_[index].kind) {
      case Kind::Player:
        left = HitPlayer(owner, index, perStep);
        break;
      case Kind::Enemy:
        left = HitEnemy(owner, index, perStep);
        break;
      case Kind::Box:
        left = HitBox(owner, index, perStep);
        break;
      default:
        break;
    }
    if (!left) ++index;
  }
}

bool TouchedTargets::HitPlayer(const ShotOwner& owner, std::size_t index, float perStep) {
  Player* player = entries_[index].player.get();
  if (!player || player->isDead()) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  const float dealt = owner.DamageAgainst(*player, perStep);
  owner.StealHealth(dealt);
  if (!player->TakeDamages(dealt)) return false;
  owner.CreditKill(*player);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool TouchedTargets::HitEnemy(const ShotOwner& owner, std::size_t index, float perStep) {
  Enemies::AEnemy* enemy = entries_[index].enemy.get();
  if (!enemy) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  const Engine::GameObject* object = entries_[index].object.get();
  owner.StealHealth(perStep);
  if (!enemy->TakeDamages(perStep)) return false;
  owner.CreditKill(*enemy);
  // Its death event has normally removed it already.
  Remove(object);
  return true;
}

bool TouchedTargets::HitBox(const ShotOwner& owner, std::size_t index, float perStep) {
  Props::Box* box = entries_[index].box.get();
  if (!box) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  const Engine::GameObject* object = entries_[index].object.get();
  if (!box->TakeDamages(perStep)) return false;
  owner.CreditPropDestruction();
  Remove(object);
  return true;
}

}  // namespace Game::Entities::Bullets
