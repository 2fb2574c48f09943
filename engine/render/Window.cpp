#include "engine/render/Window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include "engine/render/GlApi.h"
#include "engine/render/Image.h"

#include <stdexcept>

namespace Engine {

namespace {
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The icon a desktop shows for the running game (its task bar, its window switcher).
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  try {
    Image icon = Image::Load(file);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  } catch (const std::exception& error) {
    spdlog::warn("Window: no icon ({})", error.what());
  }
}
}  // namespace

Window::Window(const WindowOptions& options) {
  if (current_) throw std::runtime_error("a window is already open");
  // SDL video and the GL driver stay loaded for the rest of the process (until SDL_Quit): reloading
  // Mesa for every window is slow, and unloading it would hide its own allocations from the leak
  // checker's suppressions.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    if (SDL_GL_LoadLibrary(nullptr) != 0)
      spdlog::warn("cannot preload the OpenGL library: {}", SDL_GetError());
  }
#ifdef __EMSCRIPTEN__
  // OpenGL ES 3.0 is WebGL 2 in the page.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Sprites are ordered by sorting, never by depth: with no depth or stencil buffer the software
  // rasterizer may take its fast path for the whole frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen && !options.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) Fail("cannot open a window");
  if (!options.headless && !options.icon.empty()) SetIcon(window_, options.icon);
  glContext_ = SDL_GL_CreateContext(window_);
  if (!glContext_) {
    SDL_DestroyWindow(window_);
    Fail("cannot create an OpenGL context");
  }
  fullscreen_ = options.fullscreen && !options.headless;
  context_ = ++contextCount_;
  current_ = this;
  SetVSync(options.vSyncCount);
  rendererName_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  spdlog::debug("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)), rendererName_);
  white_ = std::make_unique<Texture>(Image::Solid(1, 0xFFFFFFFFu));
}

Window::~Window() {
  white_.reset();
  current_ = nullptr;
  SDL_GL_DeleteContext(glContext_);
  SDL_DestroyWindow(window_);
}

glm::ivec2 Window::drawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

glm::ivec2 Window::windowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = fullscreen;
}

bool Window::SetVSync(int count) {
  const int interval = count > 0 ? 1 : (count < 0 ? -1 : 0);
  if (SDL_GL_SetSwapInterval(interval) == 0) return true;
  // Adaptive sync is optional; fall back to plain vsync.
  return interval < 0 && SDL_GL_SetSwapInterval(1) == 0;
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace Engine
