#pragma once
// Game::Misc::ScreenshotTaker: developer aid kept across scene loads. The key P (unless a text field is being
// typed in) saves the drawn frame as "screenshot_<counter>.png" in the --screenshot-dir folder, or else the
// data folder; names that exist are skipped, so earlier shots are never overwritten.
#include <cstdint>
#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Misc {

class ScreenshotTaker : public Engine::Behaviour {
 public:
  std::int32_t screenshot = 0;

  void Awake() override;
  void Update() override;

  // Asks for the next free screenshot file in `folder`; answers its path.
  std::filesystem::path TakeScreenshot(const std::filesystem::path& folder);
  [[nodiscard]] static std::filesystem::path DefaultFolder();
};

}  // namespace Game::Misc
