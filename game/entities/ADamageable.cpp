#include "game/entities/ADamageable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace Game::Entities {

ENGINE_REGISTER_TYPE(ADamageable, Engine::Behaviour);

bool ADamageable::TakeDamages(std::int32_t damages) {
  if (!canTakeDamages()) return false;
  return ApplyHit(damages);
}

bool ADamageable::TakeDamages(float damages) {
  if (!canTakeDamages()) return false;
  // A reduction above the step makes the pending amount negative: it then absorbs later damage.
  pendingDamages_ += damages - damagesReduction();
  const auto whole = static_cast<std::int32_t>(std::trunc(pendingDamages_));
  const std::int32_t points = whole > 0 ? whole : 0;
  pendingDamages_ -= static_cast<float>(points);
  return ApplyStep(points);
}

void ADamageable::ClearDamageCredit() {
  pendingDamages_ = std::max(pendingDamages_, 0.0f);
}

}  // namespace Game::Entities
