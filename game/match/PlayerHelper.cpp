/*
 * Supplies bot names and characters by random draw. The name list is parsed once and kept for the
 * run; each name request filters it against the names in use and falls back to numbered forms when
 * none is free.
 */
#include "game/match/PlayerHelper.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "engine/platform/TextResources.h"
#include "game/core/GameManager.h"

namespace Game {

std::vector<std::string> PlayerHelper::ParseNicknames(std::string_view text) {
  std::vector<std::string> names;
  for (std::string& line : Engine::TextResources::SplitLines(text)) {
    // "Ann\r\n\r\nBob\n" gives "Ann" and "Bob": the blank middle line is empty only once its
    // carriage return is gone, so this must precede the empty test. Spaces are kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) names.push_back(std::move(line));
  }
  return names;
}

const std::vector<std::string>& PlayerHelper::nicknames() {
  static const std::vector<std::string> names = [] {
    std::string error;
    const std::optional<std::string> text = Engine::TextResources().Load("nicknames", &error);
    if (!text) spdlog::error("PlayerHelper - {}", error);
    std::vector<std::string> parsed = text ? ParseNicknames(*text) : std::vector<std::string>{};
    // The list is never empty, which the draw over all names in GetRandomNickname depends on.
    if (parsed.empty()) parsed.emplace_back("Bot");
    return parsed;
  }();
  return names;
}

std::string PlayerHelper::GetRandomNickname(const std::vector<std::string>& taken) {
  const auto isTaken = [&taken](const std::string& name) {
    return std::find(taken.begin(), taken.end(), name) != taken.end();
  };
  // Pointers suffice because the static list neither changes nor dies during the call.
  std::vector<const std::string*> free;
  for (const std::string& name : nicknames())
    if (!isTaken(name)) free.push_back(&name);
  if (!free.empty())
    return *free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
  // Every name is in use: the first free numbered form of a drawn one.
  const auto& names = nicknames();
  const std::string& base =
      names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
  // With "Bot" and "Bot 2" taken the answer is "Bot 3"; the search ends because the taken list is
  // finite.
  for (std::size_t number = 2;; ++number)
    if (std::string numbered = base + " " + std::to_string(number); !isTaken(numbered)) return numbered;
}

Types::Character::Id PlayerHelper::GetRandomCharacterID() {
  // The upper bound is excluded, so without a GameManager the draw can only give 0.
  const int count = GameManager::isInitialized() ? GameManager::assets().charactersCount() : 1;
  return static_cast<Types::Character::Id>(Engine::Random::Range(0, count));
}

}  // namespace Game
