#pragma once
// Game::Entities::ADamageable: what projectiles, damage areas and bugs hurt (fighters, bugs and boxes),
// seen the same way whatever the kind.
//
// Health is whole points. A hit is either whole (TakeDamages(int): projectiles, bites) or a fraction per
// physics step (TakeDamages(float): damage areas, beams, bug contact); fractions accumulate in
// pendingDamages and only whole points reach the kind. A target that cannot take damage (dead, broken,
// invincible) ignores the hit, so each TakeDamages answers true only for the call that killed or broke
// it. Kill credit is not given here: the dealer whose call answered true passes its owner to CreditKillTo.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::Entities {

class Player;

class ADamageable : public Engine::Behaviour {
 public:
  bool TakeDamages(std::int32_t damages);
  bool TakeDamages(float damages);

  // The reward of the fighter whose hit killed or broke this target.
  virtual void CreditKillTo(Player& killer) const = 0;
  // Calls `handler` when this target dies or breaks, until the token is dropped.
  [[nodiscard]] virtual Engine::Subscription SubscribeDeath(std::function<void()> handler) = 0;

  [[nodiscard]] virtual std::int32_t health() const = 0;
  [[nodiscard]] bool isDead() const { return health() <= 0; }
  [[nodiscard]] virtual bool canTakeDamages() const { return !isDead(); }
  // Subtracted from every hit before it applies.
  [[nodiscard]] virtual float damagesReduction() const { return 0.0f; }
  // True when a bot's damage is scaled by the bot's level multiplier (only the local fighter is).
  [[nodiscard]] virtual bool takesLevelScaledDamages() const { return false; }
  // True when hurting this target feeds a vampiric dealer (fighters and bugs; boxes do not).
  [[nodiscard]] virtual bool yieldsStolenHealth() const { return true; }
  [[nodiscard]] float pendingDamages() const { return pendingDamages_; }

 protected:
  // A whole hit on a target that can take it; true when it killed or broke the target.
  virtual bool ApplyHit(std::int32_t damages) = 0;
  // One fractional step: `points` whole points (0 when only a fraction was added) on a target that can
  // take them; true when they killed or broke the target.
  virtual bool ApplyStep(std::int32_t points) = 0;
  // Drops the credit a reduction larger than the steps built up, so it protects no longer than it lasts.
  void ClearDamageCredit();

 private:
  float pendingDamages_ = 0.0f;
};

}  // namespace Game::Entities
