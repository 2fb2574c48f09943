#include "game/entities/collectibles/ScoringHelper.h"

namespace Game::Helpers {

std::int32_t ScoringHelper::ScoreForLevel(std::int32_t level, std::int32_t levelScoreValueBase) {
  if (level <= 0) return 0;
  // In 64 bits: the configuration bounds the level, not the product.
  const std::int64_t total = static_cast<std::int64_t>(levelScoreValueBase) * level * (level + 1) / 2;
  return static_cast<std::int32_t>(total);
}

}  // namespace Game::Helpers
