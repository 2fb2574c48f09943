#include "game/core/LoadingScreen.h"

#include <spdlog/spdlog.h>

namespace Game {

void LoadingScreen::Show() {
  if (!visible_) spdlog::info("LoadingScreen: shown");
  visible_ = true;
}

void LoadingScreen::Hide() {
  if (visible_) spdlog::info("LoadingScreen: hidden");
  visible_ = false;
}

}  // namespace Game
