// The frame-rate cap as the player sets it: the game started in a window (so it needs a display: run it
// under xvfb-run) on a Normal match, with the cap in its preferences, for 30, 60 and uncapped. The game
// reports its frame number every `cap` frames (--state-hash-every); this program times the reports as
// they arrive. After kWarmUpSeconds, kMeasuredSeconds of play are measured:
//   fps_<cap>                  frames per second over the whole span;
//   fps_ratio_<cap>            fps over the cap (goal: within 5 % of 1);
//   worst_window_ratio_<cap>   the report interval (about a second) furthest from the cap, as fps over cap:
//                              steady pacing keeps every window close to 1, not only the average;
//   drawn_frames_ratio         frames drawn in the span at 30 over those at 60: a 30 cap halves the drawing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kWarmUpSeconds = 4.0;
constexpr double kMeasuredSeconds = 10.0;
constexpr double kGiveUpSeconds = 90.0;

struct Report {
  long frame;
  Clock::time_point at;
};

struct Run {
  double fps = 0.0;
  double worstWindowFps = 0.0;
  long frames = 0;
};

// Reads "state hash frame N: ..." lines from the game until the measured span is over.
std::optional<Run> Measure(int fd, int reportEvery) {
  std::vector<Report> reports;
  std::string pending;
  const auto started = Clock::now();
  char buffer[4096];
  while (std::chrono::duration<double>(Clock::now() - started).count() < kGiveUpSeconds) {
    pollfd poller{fd, POLLIN, 0};
    if (poll(&poller, 1, 500) <= 0) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;  // the game ended early
    const auto now = Clock::now();
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      const std::string prefix = "state hash frame ";
      if (line.rfind(prefix, 0) != 0) continue;
      reports.push_back({std::stol(line.substr(prefix.size())), now});
    }
    if (reports.empty()) continue;
    // The first report after the warm-up opens the span; the first one kMeasuredSeconds later closes it.
    std::size_t first = 0;
    while (first < reports.size() &&
           std::chrono::duration<double>(reports[first].at - reports.front().at).count() < kWarmUpSeconds)
      ++first;
    if (first >= reports.size()) continue;
    const Report& opened = reports[first];
    const Report& last = reports.back();
    const double span = std::chrono::duration<double>(last.at - opened.at).count();
    if (span < kMeasuredSeconds) continue;
    Run run;
    run.frames = last.frame - opened.frame;
    run.fps = static_cast<double>(run.frames) / span;
    run.worstWindowFps = run.fps;
    for (std::size_t i = first + 1; i < reports.size(); ++i) {
      const double seconds = std::chrono::duration<double>(reports[i].at - reports[i - 1].at).count();
      const double windowFps = static_cast<double>(reports[i].frame - reports[i - 1].frame) / seconds;
      if (std::abs(windowFps - run.fps) > std::abs(run.worstWindowFps - run.fps))
        run.worstWindowFps = windowFps;
    }
    (void)reportEvery;
    return run;
  }
  return std::nullopt;
}

std::optional<Run> PlayAtCap(int cap) {
  const auto data = std::filesystem::temp_directory_path() /
                    ("quillmoor-frame-cap-" + std::to_string(::getpid()) + "-" + std::to_string(cap));
  std::filesystem::create_directories(data);
  std::ofstream(data / "preferences.json") << R"({"TutorialDone": 1, "FrameRateCap": )" << cap << "}";
  const int reportEvery = cap > 0 ? cap : 60;
  std::vector<std::string> arguments = {QUILLMOOR_EXE,
                                        "--scene",
                                        "Normal",
                                        "--data-dir",
                                        data.string(),
                                        "--log-level",
                                        "warn",
                                        "--seed",
                                        "1",
                                        "--state-hash-every",
                                        std::to_string(reportEvery)};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::optional<Run> run;
  if (spawned) {
    run = Measure(pipeEnds[0], reportEvery);
    kill(pid, SIGTERM);  // the game started above, by its own id
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(pipeEnds[0]);
  std::filesystem::remove_all(data);
  return run;
}

void FrameCap(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display for a window: run it under xvfb-run");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    std::optional<Run> thirty, sixty;
    for (const int cap : {30, 60, 0}) {
      const std::optional<Run> run = PlayAtCap(cap);
      if (!run) {
        state.SkipWithError("the game did not report its frames (it failed to start or ended early)");
        return;
      }
      const std::string name = cap > 0 ? std::to_string(cap) : "uncapped";
      state.counters["fps_" + name] = run->fps;
      if (cap > 0) {
        state.counters["fps_ratio_" + name] = run->fps / cap;
        state.counters["worst_window_ratio_" + name] = run->worstWindowFps / cap;
      }
      if (cap == 30) thirty = run;
      if (cap == 60) sixty = run;
    }
    // Frames per second of play: the spans differ a little in length.
    state.counters["drawn_frames_ratio"] = thirty->fps / sixty->fps;
  }
}
BENCHMARK(FrameCap)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
