#pragma once
// Engine::RenderModule: the window and drawing as an application module.
//
// Startup opens the window from the application's options (size, fullscreen; --headless uses SDL's
// offscreen driver and Mesa's software GL, the same drawing code), applies the application's vsync and
// follows its changes, reads the sorting layers from assets/project.json and registers the sprite and
// material loaders. Render() draws the frame (WorldRenderer), writes screenshots (those asked for with
// Screenshot::Capture, and with --screenshot-dir DIR --screenshot-every N the file
// DIR/frame_<frame number, 6 digits>.png every N frames) and shows the frame (in headless runs it also
// waits for the driver to finish it, so the offscreen driver's queue never grows). The drawable size is read
// every frame, so a resized window is followed without the module reading SDL events itself. F11 and
// Alt+Return switch a window between fullscreen and windowed.
#include <memory>
#include <string>

#include "engine/app/EngineModule.h"
#include "engine/core/Event.h"

namespace Engine {

class Window;
class WorldRenderer;

class RenderModule : public EngineModule {
 public:
  RenderModule();
  ~RenderModule() override;

  void Startup(Application& application) override;
  void Render() override;
  void Shutdown() override;

  [[nodiscard]] Window& window() { return *window_; }
  [[nodiscard]] WorldRenderer& renderer() { return *renderer_; }
  void SetFullscreen(bool fullscreen);

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<WorldRenderer> renderer_;
  Subscription vSyncChanged_;
  Subscription platformEvents_;
  std::string screenshotDir_;
  int screenshotEvery_ = 0;
  bool headless_ = false;
};

}  // namespace Engine
