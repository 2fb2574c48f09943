#pragma once
// Game::UI::LocalizedFormat: a localization term whose translation holds numbered fields ("Score {0}"),
// filled with the values. A translation that does not fit its values (a translator's slip) shows the
// bare term rather than failing the frame.
#include <spdlog/fmt/fmt.h>

#include <string>

#include "engine/platform/Localization.h"
#include "game/core/GameManager.h"

namespace Game::UI {

template <typename... Values>
std::string LocalizedFormat(const std::string& term, const Values&... values) {
  const std::string pattern =
      GameManager::isInitialized() ? GameManager::localization().Translate(term) : term;
  try {
    return fmt::format(fmt::runtime(pattern), values...);
  } catch (const fmt::format_error&) {
    return term;
  }
}

}  // namespace Game::UI
