#pragma once
// Engine::AppOptions: how the application was asked to run (command line and defaults).
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

struct AppOptions {
  bool headless = false;     // no window: offscreen drawing, dummy audio, simulated clock
  std::int64_t frames = -1;  // quit after this many frames (-1: run until asked to quit)
  // From the start, one frame time per frame whatever the real time; after this frame the clock stands
  // still while drawing goes on, so a window or a page shows the same picture on any machine (-1: off).
  std::int64_t holdAtFrame = -1;
  std::optional<std::uint64_t> seed;
  std::string dataDir;     // empty: the platform's data folder
  std::string assetsDir;   // empty: the built-in assets folder
  std::string startScene;  // empty: build index 0
  std::string scriptPath;  // scripted input timeline
  std::string screenshotDir;
  int screenshotEvery = 0;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  int targetFrameRate = 60;
  bool frameRateFromCommandLine = false;  // --fps given: it wins over the player's frame-rate setting
  std::string logLevel = "info";
};

}  // namespace Engine
