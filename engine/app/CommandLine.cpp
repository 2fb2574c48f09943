/*
 * Binds the engine's flags to the fields of the caller's AppOptions, which CLI11 fills while it
 * parses. The parser keeps references to that object, so it must outlive the parse, and a flag
 * that is not given leaves its field as it was. ConfigureLogging reads the result and so belongs
 * after parsing.
 */
#include "engine/app/CommandLine.h"

#include <spdlog/spdlog.h>

namespace Engine {

namespace {
// Looks at the first character only: "12" passes, while "-5" and empty text get the message. CLI11
// takes an empty answer as success.
const CLI::Validator kNotNegative(
    [](const std::string& text) {
      return !text.empty() && text.front() != '-' ? std::string() : std::string("must be 0 or more");
    },
    "N>=0");
}  // namespace

void AddEngineOptions(CLI::App& cli, AppOptions& options) {
  cli.add_flag("--headless", options.headless, "Run without a window (offscreen drawing, simulated clock)");
  cli.add_option("--frames", options.frames, "Quit after this many frames")->check(kNotNegative);
  cli.add_option("--hold-at-frame", options.holdAtFrame,
                 "Advance the clock one frame time per frame and stop it after frame N, still drawing (a "
                 "repeatable picture of a window or page)")
      ->check(kNotNegative);
  cli.add_option("--seed", options.seed, "Seed of the random source, for a repeatable run");
  cli.add_option("--data-dir", options.dataDir, "Folder for the save file, preferences and logs");
  cli.add_option("--assets-dir", options.assetsDir,
                 "Folder of the game's assets (default: beside the executable, else the install prefix's)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", options.startScene, "Start in this scene instead of the start scene");
  cli.add_option("--script", options.scriptPath, "Scripted input timeline (JSON)")->check(CLI::ExistingFile);
  cli.add_option("--screenshot-dir", options.screenshotDir, "Folder for screenshots");
  cli.add_option("--screenshot-every", options.screenshotEvery, "Take a screenshot every N frames")
      ->check(kNotNegative);
  cli.add_option(
         "--window",
         [&options](const CLI::results_t& values) {
           // "1280x720" splits at the first x into 1280 and 720. Text without an x, a part that
           // std::stoi cannot read, or a size of zero or less answers false, which CLI11 reports
           // as a parse error.
           const std::string& text = values.front();
           const auto x = text.find('x');
           if (x == std::string::npos) return false;
           try {
             options.windowWidth = std::stoi(text.substr(0, x));
             options.windowHeight = std::stoi(text.substr(x + 1));
           } catch (const std::exception&) {
             return false;
           }
           return options.windowWidth > 0 && options.windowHeight > 0;
         },
         "Window size, WIDTHxHEIGHT")
      ->type_name("WxH");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  // The range includes both ends. The callback runs only when the flag is given, so a rate chosen
  // here can be told from one the options already held.
  cli.add_option("--fps", options.targetFrameRate, "Target frame rate")
      ->check(CLI::Range(1, 1000))
      ->each([&options](const std::string&) { options.frameRateFromCommandLine = true; });
  cli.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error, critical or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
}

void ConfigureLogging(const AppOptions& options) {
  // spdlog turns a name it does not know into "off", so the list checked by --log-level keeps a
  // misspelt level from silencing the log.
  spdlog::set_level(spdlog::level::from_str(options.logLevel));
}

}  // namespace Engine
