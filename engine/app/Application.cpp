#include "engine/app/Application.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/AssetDatabase.h"
#include "engine/core/Background.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LoadError.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
constexpr int kMaxFixedSteps =
    static_cast<int>(Application::kMaximumDeltaTime / Time::kFixedDeltaTime + 0.5f);
}

Application::Application(AppOptions options)
    : context_(std::make_unique<EngineContext>()), options_(std::move(options)) {
  current_ = this;
  setTargetFrameRate(options_.targetFrameRate);
}

Application::~Application() {
  Shutdown();
  if (current_ == this) current_ = nullptr;
}

void Application::setOptions(AppOptions options) {
  QM_ASSERT(!started_, "Application::setOptions after Startup: set the options before starting");
  options_ = std::move(options);
  setTargetFrameRate(options_.targetFrameRate);
}

void Application::setTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond == kUncapped ? kUncapped : std::clamp(framesPerSecond, 1, 1000);
}

bool Application::Startup() {
  Time::Reset();
  if (options_.seed) Random::InitState(*options_.seed);
  Background::setRunInline(options_.headless);
  if (!options_.assetsDir.empty()) AssetDatabase::Get().setRoot(options_.assetsDir);
  try {
    const auto project = AssetDatabase::Get().Resolve("project.json");
    if (std::filesystem::exists(project)) TagsAndLayers::Load(project);
    for (auto& module : modules_) module->Startup(*this);
  } catch (const LoadError& error) {
    spdlog::critical("start-up failed: {}", error.what());
    exitCode_ = 2;  // bad data (a script, the project file): the exit code says so
    return false;
  } catch (const std::exception& error) {
    spdlog::critical("start-up failed: {}", error.what());
    exitCode_ = 1;
    return false;
  }
  started_ = true;
  auto startLoad = options_.startScene.empty() ? SceneManager::LoadSceneAsync(0)
                                               : SceneManager::LoadSceneAsync(options_.startScene);
  // Without its start scene the game has nothing to run: that is bad data, not a reason to idle.
  startSceneLoaded_ = startLoad->onCompleted.Subscribe([this](const AsyncOperation& operation) {
    if (!operation.succeeded()) Quit(2);
  });
  lastFrame_ = std::chrono::steady_clock::now();
  nextFrameDue_ = lastFrame_;
  return true;
}

float Application::NextDeltaTime() {
  Time::State& clock = Time::state();
  clock.frameMicros = 0;
  // A replayed frame is as long as it was when recorded, whatever the clock says now.
  if (const std::int64_t given = std::exchange(clock.givenFrameMicros, 0); given > 0) {
    clock.frameMicros = given;
    return static_cast<float>(given) / 1e6f;
  }
  const float frameTime = 1.0f / static_cast<float>(targetFrameRate_ == kUncapped ? 60 : targetFrameRate_);
  if (options_.holdAtFrame >= 0) {
    if (Time::frameCount() <= options_.holdAtFrame) return frameTime;
    if (Time::frameCount() == options_.holdAtFrame + 1)
      spdlog::info("Application: the clock stands still after frame {}", options_.holdAtFrame);
    return 0.0f;
  }
  if (options_.headless) return frameTime;
  const auto now = std::chrono::steady_clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - lastFrame_).count();
  lastFrame_ = now;
  // Whole microseconds, so a recording holds the exact length the simulation stepped by.
  clock.frameMicros =
      std::clamp<std::int64_t>(elapsed, 1, static_cast<std::int64_t>(kMaximumDeltaTime * 1e6f));
  return static_cast<float>(clock.frameMicros) / 1e6f;
}

void Application::RunFixedSteps(float scaledDelta) {
  World& world = World::Get();
  RoutineScheduler& routines = RoutineScheduler::Get();
  Time::State& clock = Time::state();
  fixedAccumulator_ += scaledDelta;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxFixedSteps) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    clock.fixedTime += Time::kFixedDeltaTime;
    clock.inFixedStep = true;
    world.RunStarts();
    world.RunFixedUpdate();
    for (auto& module : modules_) module->FixedStep(Time::kFixedDeltaTime);
    clock.inFixedStep = false;
    routines.Resume(RoutineWait::Phase::FixedStep);
  }
  // After a stall, drop what could not be caught up rather than spiralling.
  if (steps == kMaxFixedSteps)
    fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(Time::kFixedDeltaTime));
  clock.fixedInterpolation = static_cast<float>(fixedAccumulator_ / Time::kFixedDeltaTime);
}

bool Application::Step() {
  if (!started_ || quitRequested_) return false;
  World& world = World::Get();
  RoutineScheduler& routines = RoutineScheduler::Get();
  Time::State& clock = Time::state();

  if (paused_ && !options_.headless) return IdleWhileHidden();

  // The frame number moves first, so a routine awaiting the next frame counts from the frame it was in.
  ++clock.frameCount;
  for (auto& module : modules_) module->BeginFrame();

  const float unscaled = NextDeltaTime();
  clock.unscaledDeltaTime = unscaled;
  clock.unscaledTime += unscaled;
  clock.deltaTime = unscaled * clock.timeScale;
  clock.time += clock.deltaTime;

  SceneManager::ProcessRequests();
  RunFixedSteps(clock.deltaTime);
  for (auto& module : modules_) module->AfterFixedSteps();

  world.RunStarts();
  world.RunUpdate();
  routines.Resume(RoutineWait::Phase::Frame);
  world.RunLateUpdate();

  for (auto& module : modules_) module->Render();
  routines.Resume(RoutineWait::Phase::EndOfFrame);

  world.EndFrame();
  for (auto& module : modules_) module->EndFrame();

  if (options_.frames >= 0 && clock.frameCount >= options_.frames) Quit(exitCode_);
  if (!quitRequested_) Pace();
  return !quitRequested_;
}

void Application::Pace() {
#ifdef __EMSCRIPTEN__
  return;  // the browser calls Step once per animation frame
#endif
  // Vsync does not always block (a hidden or composited window, some drivers), so the limiter stays on
  // with it: without it a still screen is drawn hundreds of times a second.
  if (options_.headless || targetFrameRate_ == kUncapped) return;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate_));
  nextFrameDue_ += frame;
  const auto now = std::chrono::steady_clock::now();
  if (nextFrameDue_ < now - frame) nextFrameDue_ = now;  // fell behind: do not try to catch up
  std::this_thread::sleep_until(nextFrameDue_);
}

// Out of sight nothing is simulated or drawn: only the platform's events are read, a few times a second,
// so the return to sight (or a quit) is noticed. The clock restarts on return, so no time passes.
bool Application::IdleWhileHidden() {
  for (auto& module : modules_) module->BeginFrame();
#ifndef __EMSCRIPTEN__
  if (paused_ && !quitRequested_) std::this_thread::sleep_for(kHiddenPollInterval);
#endif
  lastFrame_ = std::chrono::steady_clock::now();
  nextFrameDue_ = lastFrame_;
  return !quitRequested_;
}

void Application::Quit(int exitCode) {
  if (quitRequested_) return;
  quitRequested_ = true;
  exitCode_ = exitCode;
  World::Get().ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Application::NotifyPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  ReplayPause(paused);
}

void Application::ReplayPause(bool paused) {
  World::Get().ForEachLiveBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Application::NotifyFocus(bool focused) {
  World::Get().ForEachLiveBehaviour(
      [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

#ifdef __EMSCRIPTEN__
// The page reports its visibility at once (web/quillmoor-pre.js): a hidden tab gets no more animation
// frames, so the window event queued for the next Step would come too late to save before a close.
extern "C" EMSCRIPTEN_KEEPALIVE void quillmoor_page_visible(int visible) {
  if (Application* application = Application::current()) application->NotifyPause(visible == 0);
}

// The browser owns the loop: it calls Step once per animation frame, and main() never returns while the
// page runs (the application and everything main() holds stay alive).
int Application::Run() {
  if (!Startup()) return exitCode_;
  emscripten_set_main_loop_arg(
      [](void* self) {
        auto& application = *static_cast<Application*>(self);
        if (application.Step()) return;
        application.Shutdown();
        emscripten_cancel_main_loop();
      },
      this, 0, true);
  return exitCode_;
}
#else
int Application::Run() {
  if (!Startup()) return exitCode_;
  while (Step()) {
  }
  Shutdown();
  return exitCode_;
}
#endif

void Application::Shutdown() {
  if (!started_) return;
  started_ = false;
  World::Get().Reset();
  SceneManager::Reset();
  Background::JoinAll();
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown();
}

}  // namespace Engine
