#pragma once
// Engine::Window: the SDL window and its OpenGL context: 3.3 core through libepoxy on the desktop, OpenGL ES
// 3.0 (WebGL 2) in the browser.
//
// Headless runs use SDL's "offscreen" video driver (set SDL_VIDEODRIVER=offscreen before creating the
// window), which gives a real GL context on Mesa's software renderer, so drawing and screenshots follow
// the same code path as on screen. Where that driver is unavailable, run under Xvfb instead.
// Only one window exists at a time: current() is it (set and cleared by the window itself). currentContext()
// numbers the contexts made in this process, so GPU resources can tell whether their context is still alive.
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
  std::string title = "Quillmoor";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  bool resizable = true;
  bool highDpi = true;
  int vSyncCount = 0;
  std::filesystem::path icon;  // an SVG or PNG shown as the window's icon; empty or unreadable: the system's
};

class Window {
 public:
  // Creates the window and context; throws std::runtime_error with SDL's message on failure.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] static Window* current() { return current_; }
  // 0 when no context is alive.
  [[nodiscard]] static std::uint64_t currentContext() { return current_ ? current_->context_ : 0; }

  // The drawable size in pixels (differs from the window size on high-DPI screens).
  [[nodiscard]] glm::ivec2 drawableSize() const;
  [[nodiscard]] glm::ivec2 windowSize() const;
  void SetFullscreen(bool fullscreen);
  [[nodiscard]] bool fullscreen() const { return fullscreen_; }
  // 0: off, 1: every vertical blank; negative: adaptive where the driver has it. Answers success.
  bool SetVSync(int count);
  void Resize(int width, int height);
  void Swap();
  [[nodiscard]] SDL_Window* handle() const { return window_; }
  [[nodiscard]] const Texture& whiteTexture() const { return *white_; }
  [[nodiscard]] const std::string& rendererName() const { return rendererName_; }

 private:
  static inline Window* current_ = nullptr;
  static inline std::uint64_t contextCount_ = 0;
  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  std::uint64_t context_ = 0;
  bool fullscreen_ = false;
  std::unique_ptr<Texture> white_;
  std::string rendererName_;
};

}  // namespace Engine
