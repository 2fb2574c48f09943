// quillmoor: starts the engine with the game. Exit codes: 0 success, 2 bad arguments or data, 1 other
// failure.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/BuildInfo.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/AssetRootLocator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/LoadError.h"
#include "engine/core/Logging.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameManager.h"
#include "game/core/SaveInspector.h"

namespace {
// Turns the command line into launch options, hands them to the game and to the engine
// application, and runs the application. Parsing comes first, then the data folder, log file and
// assets folder are settled, because later checks and messages depend on them. A recording's seed
// and scene fill gaps only after that. The scene name ends up either with the engine or with the
// game, so the recorder is given it before it moves. Everything must be decided before the options
// are handed over and the modules run.
constexpr const char* kLogFile = "quillmoor.log";
constexpr float kSoakMatchSeconds = 40.0f;

// The assets folder (see AssetRootLocator.h), or nothing after one message saying where it looked.
std::optional<std::filesystem::path> LocateAssets(const std::string& commandLine) {
  std::vector<std::filesystem::path> tried;
  const Engine::AssetRootLocator::Places places{
      .commandLine = commandLine,
      .executableFolder = Engine::AssetRootLocator::RunningExecutableFolder(),
      .installedRelative = QUILLMOOR_INSTALLED_ASSETS_RELATIVE,
      .buildTreeRelative = QUILLMOOR_BUILD_TREE_ASSETS_RELATIVE,
      .installPrefix = QUILLMOOR_INSTALLED_ASSETS,
  };
  const auto found = Engine::AssetRootLocator::Locate(places, &tried);
  if (found) {
    spdlog::info("Assets: {} ({})", found->root.string(), Engine::AssetRootLocator::Describe(found->source));
    return found->root;
  }
  std::cerr << "quillmoor: no assets folder (one with project.json) in";
  for (const auto& folder : tried) std::cerr << (&folder == &tried.front() ? " " : ", ") << folder.string();
  std::cerr << "; name one with --assets-dir\n";
  return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
  Engine::AppOptions options;
  CLI::App cli{"Quillmoor: an arcade arena shooter", "quillmoor"};
  // The parser raises this flag, like --help, as a ParseError whose exit code is 0, so it ends in
  // the catch block below.
  cli.set_version_flag("--version", "quillmoor " + App::BuildInfo::Summary());
  Engine::AddEngineOptions(cli, options);
  Game::GameManager::LaunchOptions game;
  cli.add_option(
      "--remote-settings", game.remoteSettingsSource,
      "Remote settings document: an http(s) URL or a file (default: the data folder's settings.json)");
  cli.add_option(
      "--time-endpoint", game.timeEndpoint,
      "Trusted time for the daily reward: an https URL answering /timestamp.php (default: the data "
      "folder's settings.json, else the device clock)");
  cli.add_flag(
      "--demo", game.demo,
      "Play unattended matches (two; with --frames, until they are done) and print a summary at the end");
  std::vector<std::string> arenas;
  // The accepted names come from the enum itself, so a name that passes the --map check can be
  // turned back into a MapId further down.
  for (const auto& entry : Engine::EnumNames<Game::Types::MapId>::entries) arenas.emplace_back(entry.name);
  std::string arena;
  cli.add_option("--map", arena, "The arena of every match of this run (the menu's choice stays stored)")
      ->check(CLI::IsMember(arenas));
  cli.add_option("--demo-match-seconds", game.demoMatchSeconds,
                 "With --demo: give up each match after SECONDS of play and play another, until the run ends")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--soak", game.soak,
               "Loop menu, match, result and shop unattended with random taps, logging resident memory "
               "every minute (implies --demo; matches of 40 s unless --demo-match-seconds)");
  cli.add_option("--state-hash-every", game.stateHashEvery,
                 "Print the match's state hash every N frames (to compare runs and replays)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option(
         "--memory-every", game.memoryEvery,
         "With --demo: print the resident memory and the heap in use every N frames (a long run's curve)")
      ->check(CLI::NonNegativeNumber);
  std::string recordPath;
  cli.add_option("--record", recordPath,
                 "Write this session's input, seed and scene to FILE, for --script FILE to replay it");
  // The transformer replaces the word with its number before it is stored: Hard is stored as 2. An
  // unknown word is a parse error.
  const std::map<std::string, std::int32_t> difficulties{{"Easy", 0}, {"Normal", 1}, {"Hard", 2}};
  cli.add_option("--difficulty", game.botDifficulty, "How well the bots play: Easy, Normal or Hard (kept)")
      ->transform(CLI::CheckedTransformer(difficulties));
  std::string saveToDump;
  CLI::App* save = cli.add_subcommand("save", "Inspect or back up the progress file")->require_subcommand(1);
  CLI::App* dump = save->add_subcommand("dump", "Print a save file as JSON, as it is stored");
  dump->add_option("PATH", saveToDump, "The save file (Quillmoor.sav in the data folder)")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help, the version or the error and returns CLI11's own code; the nonzero
    // ones are folded into 2, bad arguments.
    const int code = cli.exit(error);
    return code == 0 ? 0 : 2;
  }
  if (options.headless) {
    // The last argument 0 keeps a value that is already in the environment, so a driver can still
    // be chosen from outside. Set before the application exists, since SDL reads these when it
    // starts its subsystems.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  // Outlives the application, whose input module saves it on the way out.
  std::optional<Engine::InputRecorder> recorder;
  // Before anything reaches engine state: the application owns it. The options it starts with follow below.
  Engine::Application application(options);
  Engine::ConfigureLogging(options);
  // Inspecting a save leaves the game's log file alone: it keeps the last run's story.
  if (dump->parsed()) {
    // This path returns before the data folder, the assets and the modules are set up, so a dump
    // works without an assets folder.
    spdlog::info("Quillmoor {}", App::BuildInfo::Summary());
    return Game::SaveInspector::Dump(saveToDump, std::cout, std::cerr);
  }
  // Must come before the first use of Persistent() below, or the log and the clean-up would go to
  // the default folder.
  if (!options.dataDir.empty()) Engine::DataFolder::SetPersistentRoot(options.dataDir);
  Engine::StartLogFile(Engine::DataFolder::Persistent().root() / kLogFile);
  spdlog::info("Quillmoor {}", App::BuildInfo::Summary());
  if (const int stale = Engine::DataFolder::Persistent().RemoveStaleTemporaries(); stale > 0)
    spdlog::info("removed {} temporary file(s) left by an interrupted save", stale);
  const auto assets = LocateAssets(options.assetsDir);
  if (!assets) return 2;
  options.assetsDir = assets->string();
  Engine::AssetDatabase::Get().setRoot(*assets);
  // A recording names its session's seed and scene; the command line may still choose others.
  if (!options.scriptPath.empty()) {
    try {
      const auto script = Engine::ScriptedInput::Load(options.scriptPath);
      // Tests whether a seed is present, not whether it is nonzero, so a given seed of 0 still
      // beats the recording's.
      if (!options.seed) options.seed = script.seed();
      if (options.startScene.empty()) options.startScene = script.scene();
    } catch (const Engine::LoadError& error) {
      std::cerr << "quillmoor: --script: " << error.what() << "\n";
      return 2;
    }
  }
  // Runs after the script is merged in, so a scene named by a recording is checked as well. An
  // empty name means no choice was made and passes.
  if (!options.startScene.empty() && !Engine::SceneManager::SceneExists(options.startScene)) {
    std::cerr << "quillmoor: --scene: there is no scene \"" << options.startScene << "\" in "
              << Engine::AssetDatabase::Get().root().string() << "/scenes\n";
    return 2;
  }
  // A new engine context's seed stands when none is given.
  if (!recordPath.empty())
    recorder.emplace(recordPath, options.seed.value_or(Engine::Random::seed()), options.startScene);
  // The game's --scene opens after the start scene (which builds the root); engine samples, which need
  // no root, still open first.
  if (!options.startScene.empty() && !options.startScene.starts_with("samples/"))
    game.sceneAfterStart = std::exchange(options.startScene, std::string());
  // Soak comes before the demo default because it fills the scene: --soak alone starts at MainMenu
  // with 40 s matches, --demo alone starts in Normal, and a game scene given by --scene wins over
  // both. A match length of 0 counts as not given.
  if (game.soak) {
    game.demo = true;
    if (game.demoMatchSeconds <= 0.0f) game.demoMatchSeconds = kSoakMatchSeconds;
    if (game.sceneAfterStart.empty()) game.sceneAfterStart = "MainMenu";
  }
  if (game.demo && game.sceneAfterStart.empty()) game.sceneAfterStart = "Normal";
  if (!arena.empty()) game.map = Engine::EnumFromString<Game::Types::MapId>(arena);
  // game is moved away here, so every change to it belongs above this line.
  Game::GameManager::SetLaunchOptions(std::move(game));
  // Passed as a function because no input module has been added yet; the names are read when it is
  // called.
  Game::GameManager::SetJoystickNamesSource([] { return Engine::Input::GetJoystickNames(); });
  Game::GameManager::SetSaveFileFactory(
      [] { return std::make_unique<Game::CloudDatasFile>(Engine::DataFolder::Persistent()); });
  // The application was constructed with the options as parsed; this replaces them with the
  // settled assets folder, seed and scene. For a game scene startScene is empty by now.
  application.setOptions(options);
  // Input first: it owns the platform's event pump and shares the events with the others.
  auto& input = application.AddModule<Engine::InputModule>();
  // Only a pointer into the optional is passed, so recorder must not be reset while the
  // application lives.
  if (recorder) input.setRecorder(&*recorder);
  application.AddModule<Engine::PhysicsModule>();
  application.AddModule<Engine::AudioModule>();
  application.AddModule<Engine::RenderModule>();
  application.AddModule<Engine::UI::UiModule>();
  return application.Run();
}
