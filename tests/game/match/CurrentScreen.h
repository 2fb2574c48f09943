#pragma once
// Which of the match's screens is up, for the scene tests: the current panel of the match's UI manager
// by its kind, None while no panel is shown (before the arena is in).
#include <cstdint>
#include <ostream>

#include "engine/core/GameObject.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/GameOverPanel.h"
#include "game/ui/match/PausePanel.h"

namespace MatchTest {

enum class Screen : std::uint8_t { None, HUD, Pause, GameOver, Result, Other };

inline std::ostream& operator<<(std::ostream& out, Screen screen) {
  constexpr const char* names[] = {"None", "HUD", "Pause", "GameOver", "Result", "Other"};
  return out << names[static_cast<int>(screen)];
}

inline Screen CurrentScreen(const Game::AGameSceneManager& match) {
  const Game::UI::AGameUIManager* ui = match.UI();
  if (!ui) return Screen::None;
  if (ui->isCurrent<Game::UI::AHUDPanel>()) return Screen::HUD;
  if (ui->isCurrent<Game::UI::PausePanel>()) return Screen::Pause;
  if (ui->isCurrent<Game::UI::GameOverPanel>()) return Screen::GameOver;
  if (ui->isCurrent<Game::UI::AResultScreenPanel>()) return Screen::Result;
  const Game::UI::AUIPanel* panel = ui->currentPanel();
  return panel && panel->gameObject().activeSelf() ? Screen::Other : Screen::None;
}

}  // namespace MatchTest
