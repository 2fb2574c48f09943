#pragma once
// Engine::Application: the loop that runs the game.
//
// Step() runs one iteration (a browser can drive it one call per animation frame). While the game is out
// of sight (paused, see NotifyPause) a windowed run only reads the platform's events, a few times a
// second: no time passes and nothing is drawn. Otherwise:
//   0. Time::frameCount goes up by one;
//   1. modules' BeginFrame (platform events and input);
//   2. the frame's delta: in headless runs exactly 1/targetFrameRate of simulated time, so a seeded run
//      repeats exactly; otherwise real time, clamped to maximumDeltaTime so a stall never spirals;
//   3. queued scene loads and unloads run (SceneManager);
//   4. physics steps of fixedDeltaTime (0.02 s) while scaled time is due, at most
//      maximumDeltaTime / fixedDeltaTime of them: Start, FixedUpdate, modules' FixedStep, routines
//      waiting on the physics step; then modules' AfterFixedSteps (drawing poses between steps);
//   5. Start, Update, routines waiting on the frame, LateUpdate;
//   6. modules' Render, then routines waiting for the end of the frame;
//   7. World::EndFrame (deferred destroys), modules' EndFrame.
// Then the frame limiter holds the loop to targetFrameRate, with or without vsync (not in headless runs,
// whose clock is simulated, nor in the browser, which calls Step once per animation frame). A target of
// kUncapped leaves the pace to vsync alone; a headless run then simulates 1/60 s frames.
// Behaviour code never throws through the loop: an exception from a callback is logged and the frame
// goes on.
//
// The application owns the engine context (docs/engine.md lists its parts): it is created with the
// application, before any module, and destroyed after the modules, so everything the engine keeps lives
// exactly as long as one application.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/EngineModule.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"

namespace Engine {

class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application, or null.
  [[nodiscard]] static Application* current() { return current_; }

  template <typename T, typename... Args>
  T& AddModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T& raw = *module;
    modules_.push_back(std::move(module));
    return raw;
  }
  template <typename T>
  [[nodiscard]] T* GetModule() const {
    for (const auto& module : modules_)
      if (auto* match = dynamic_cast<T*>(module.get())) return match;
    return nullptr;
  }

  // Starts the modules and asks for the start scene; false (after logging why) when a module fails, with
  // exitCode() 2 when it failed on bad data (a LoadError) and 1 otherwise. A start scene that then fails
  // to load ends the run with exit code 2.
  bool Startup();
  // One loop iteration; false once the application should stop.
  bool Step();
  // Startup, Step until done, Shutdown; answers the exit code. In the browser the page calls Step once per
  // animation frame instead, and Run does not return while the page runs.
  int Run();
  void Shutdown();

  // Ends the loop after the current iteration with this exit code (OnApplicationQuit is sent first).
  void Quit(int exitCode = 0);
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }
  [[nodiscard]] int exitCode() const { return exitCode_; }

  // Sends OnApplicationPause / OnApplicationFocus to every live behaviour. Pause means the game went out of
  // sight (window hidden or minimized, a phone's app sent to the background, a browser tab hidden or
  // closing); a pause already reported is not sent again.
  void NotifyPause(bool paused);
  // A recorded pause being replayed: behaviours hear it, but the loop goes on stepping (a replay's frames
  // are counted, not waited for).
  void ReplayPause(bool paused);
  void NotifyFocus(bool focused);

  [[nodiscard]] const AppOptions& options() const { return options_; }
  // Before Startup: a launcher that resolves its options with the engine's help (assets, scenes) sets them
  // once resolved.
  void setOptions(AppOptions options);
  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
  // kUncapped, or kept within 1 .. 1000.
  void setTargetFrameRate(int framesPerSecond);
  static constexpr int kUncapped = 0;
  [[nodiscard]] int vSyncCount() const { return vSyncCount_; }
  void setVSyncCount(int count) {
    vSyncCount_ = count;
    onVSyncChanged.Raise(count);
  }
  Event<int> onVSyncChanged;

  static constexpr float kMaximumDeltaTime = 0.1f;
  static constexpr std::chrono::milliseconds kHiddenPollInterval{250};
  [[nodiscard]] bool paused() const { return paused_; }

 private:
  float NextDeltaTime();
  void RunFixedSteps(float scaledDelta);
  void Pace();
  bool IdleWhileHidden();

  static inline Application* current_ = nullptr;
  // First member: made before the modules and everything else, destroyed after them.
  std::unique_ptr<EngineContext> context_;
  AppOptions options_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  int targetFrameRate_ = 60;
  int vSyncCount_ = 0;
  Subscription startSceneLoaded_;
  bool started_ = false;
  bool quitRequested_ = false;
  bool paused_ = false;
  int exitCode_ = 0;
  double fixedAccumulator_ = 0.0;
  std::chrono::steady_clock::time_point lastFrame_;
  std::chrono::steady_clock::time_point nextFrameDue_;
};

}  // namespace Engine
