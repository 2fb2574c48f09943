/*
 * Runs the window's life and the steps of each frame. Startup creates the window, then the world
 * renderer, then subscribes callbacks that use window_. Render passes the drawable size to Screen,
 * draws, writes the queued screenshots and swaps. A null window_ means the module is not running,
 * and Render, SetFullscreen and Shutdown then return at once.
 */
#include "engine/render/RenderModule.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/input/PlatformEvents.h"
#include "engine/render/GlApi.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

namespace {
// F11, or Alt+Return, as on most desktop games.
bool IsFullscreenToggle(const SDL_Event& event) {
  // Repeats sent while the key is held are ignored, otherwise holding F11 would flip the mode
  // again and again.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 ||
         ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}
}  // namespace

RenderModule::RenderModule() = default;
RenderModule::~RenderModule() {
  // Does nothing after an explicit Shutdown(), because window_ is already null by then.
  Shutdown();
}

void RenderModule::Startup(Application& application) {
  const AppOptions& options = application.options();
  // Must be set before SDL's video starts, which is when SDL picks its driver. The last argument 0
  // keeps a value already present in the environment.
  if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  const auto project = AssetDatabase::Get().Resolve("project.json");
  if (std::filesystem::exists(project)) SortingLayers::Load(project);
  WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.headless = options.headless;
  windowOptions.vSyncCount = options.headless ? 0 : application.vSyncCount();
  if (AssetDatabase::Get().Exists("icon.svg")) windowOptions.icon = AssetDatabase::Get().Resolve("icon.svg");
  window_ = std::make_unique<Window>(windowOptions);
  spdlog::info("drawing with OpenGL on {}", window_->rendererName());
  renderer_ = std::make_unique<WorldRenderer>();
  if (!options.headless)
    vSyncChanged_ = application.onVSyncChanged.Subscribe([this](int count) { window_->SetVSync(count); });
  headless_ = options.headless;
  if (!options.headless)
    platformEvents_ = PlatformEvents::Get().onEvent.Subscribe([this](const SDL_Event& event) {
      if (IsFullscreenToggle(event)) SetFullscreen(!window_->fullscreen());
    });
  screenshotDir_ = options.screenshotDir;
  screenshotEvery_ = options.screenshotEvery;
}

void RenderModule::Render() {
  if (!window_) return;
  const glm::ivec2 drawable = window_->drawableSize();
  const glm::ivec2 points = window_->windowSize();
  // For example, a drawable 2560 wide in a window of 1280 points gives a scale of 2. A width of 0
  // points gives 1 instead of a division by zero.
  Screen::setSize(drawable,
                  points.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(points.x) : 1.0f);
  renderer_->Render(Screen::size());
  const std::int64_t frame = Time::frameCount();
  // With an interval of 30, frames 0, 30 and 60 are captured, the last as frame_000060.png. The
  // test for a positive interval must come before the modulo, which would otherwise divide by
  // zero.
  if (!screenshotDir_.empty() && screenshotEvery_ > 0 && frame % screenshotEvery_ == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
    Screenshot::Capture((std::filesystem::path(screenshotDir_) / name).string());
  }
  // Comes before Swap because the back buffer's contents are undefined after it. A capture queued
  // just above is written in this same frame.
  Screenshot::WritePending();
  window_->Swap();
  // The offscreen driver's swap does not hand the frame to the driver: without this its queue of drawn
  // frames grows for the whole run.
  if (headless_) glFinish();
}

void RenderModule::SetFullscreen(bool fullscreen) {
  if (!window_) return;
  window_->SetFullscreen(fullscreen);
  spdlog::info("window: {}", window_->fullscreen() ? "fullscreen" : "windowed");
}

void RenderModule::Shutdown() {
  if (!window_) return;
  // The subscriptions go first because their callbacks dereference window_, and the renderer goes
  // before the window it draws in.
  vSyncChanged_.Reset();
  platformEvents_.Reset();
  renderer_.reset();
  window_.reset();
  IMG_Quit();
  TTF_Quit();
}

}  // namespace Engine
