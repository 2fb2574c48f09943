// Cold start of the game, from process launch to the first frame of the main menu scene (headless, with
// the tutorial done), against a baseline process that only brings SDL and an offscreen OpenGL context up
// and draws one frame. Both run in the same iteration, so machine noise hits both; the counter `ratio`
// is game time over baseline time (target: 3 or less).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double RunSeconds(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1.0;
  int status = 0;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

void AppStart(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto data =
      std::filesystem::temp_directory_path() / ("quillmoor-app-start-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  std::ofstream(data / "preferences.json") << R"({"TutorialDone": 1})";
  // Frame 1 runs the start scene, frame 2 loads the menu, frame 3 is the menu's first full frame.
  const std::vector<std::string> game = {QUILLMOOR_EXE, "--headless",  "--frames",    "3",
                                         "--data-dir",  data.string(), "--log-level", "warn"};
  double gameTotal = 0.0;
  double baselineTotal = 0.0;
  for (auto _ : state) {
    const double baseline = RunSeconds({BASELINE_EXE});
    const double started = RunSeconds(game);
    if (baseline <= 0.0 || started <= 0.0) {
      state.SkipWithError("a process failed to start or exited with an error");
      break;
    }
    baselineTotal += baseline;
    gameTotal += started;
    state.SetIterationTime(started);
  }
  std::filesystem::remove_all(data);
  if (baselineTotal > 0.0) state.counters["ratio"] = gameTotal / baselineTotal;
}
BENCHMARK(AppStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
