#pragma once
// Engine::InputModule: owns the SDL event pump. In BeginFrame it polls every SDL event, turns keyboard,
// mouse, touch and game-controller events into InputState, offers every event to PlatformEvents (so the
// window module sees resizes, focus and close), applies the input script (--script) for the frame, and
// updates the axes. A window close or SDL quit request ends the application (Quit(0)); focus changes
// reach behaviours as OnApplicationFocus. Controllers are opened through SDL's game-controller
// database (SDL's own, plus assets/input/gamecontrollerdb.txt when present) and may come and go at any
// time. Axes are read at start-up from assets/input/axes.json. With a recorder (--record) every event it
// feeds is also recorded, with the window's size, focus and visibility and each clocked frame's length.
#include <memory>
#include <optional>

#include "engine/app/EngineModule.h"
#include "engine/input/ScriptedInput.h"

union SDL_Event;

namespace Engine {

class InputModule : public EngineModule {
 public:
  InputModule();
  ~InputModule() override;

  void Startup(Application& application) override;
  void BeginFrame() override;
  void EndFrame() override;
  void Shutdown() override;

  // Feeds one SDL event into the input state (tests push synthetic events through here).
  void HandleEvent(const SDL_Event& event);
  // Every event fed from here on (devices and the script) is also recorded; Shutdown saves the file.
  void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }

 private:
  void Feed(const ScriptedInput::Entry& entry);
  void FeedKey(KeyCode key, bool down);
  void FeedMouse(glm::vec2 position);
  // Focus and visibility: recorded, then told to the application.
  void FeedApplicationEvent(ScriptedInput::Kind kind, bool value);
  void ReplayApplicationEvent(const ScriptedInput::Entry& entry);
  void OpenController(int deviceIndex);
  void CloseController(int instanceId);

  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
  Application* application_ = nullptr;
  std::optional<ScriptedInput> script_;
  InputRecorder* recorder_ = nullptr;
  bool sdlStarted_ = false;
};

}  // namespace Engine
