#pragma once
// Game::Entities::Components::Controllers::Difficulty: how well the bots play, a player's preference.
// Normal is the plain rule set; Easy and Hard change the bots' reactions and aim, never their health.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Entities::Components::Controllers {

enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

struct DifficultyTuning {
  float scatterScale = 1.0f;   // times the level's aim scatter
  float reactionDelay = 0.0f;  // seconds before a newly seen target is fired at
};

[[nodiscard]] constexpr DifficultyTuning TuningOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return {1.6f, 0.6f};
    case Difficulty::Hard:
      return {0.5f, 0.0f};
    case Difficulty::Normal:
      break;
  }
  return {};
}

}  // namespace Game::Entities::Components::Controllers

template <>
struct Engine::EnumNames<Game::Entities::Components::Controllers::Difficulty> {
  using E = Game::Entities::Components::Controllers::Difficulty;
  static constexpr EnumEntry<E> entries[] = {{E::Easy, "Easy"}, {E::Normal, "Normal"}, {E::Hard, "Hard"}};
};
