// The sample scene in a real X11 window under Xvfb, checked with the window system's own screenshot
// tool (ImageMagick's import). Skipped where Xvfb or import is not installed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "tests/support/EngineReset.h"

namespace {

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb server of our own on a free display, stopped with the test.
class XServer {
 public:
  XServer() {
    for (int display = 90 + static_cast<int>(::getpid() % 50); display < 200; ++display) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) continue;
      name_ = ":" + std::to_string(display);
      pid_ = ::fork();
      if (pid_ == 0) {
        execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int wait = 0; wait < 100; ++wait) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      Stop();
    }
  }
  ~XServer() { Stop(); }
  [[nodiscard]] bool running() const { return pid_ > 0; }
  [[nodiscard]] const std::string& display() const { return name_; }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string name_;
  pid_t pid_ = -1;
};

TEST(XvfbWindowTest, SampleSceneOpensInARealWindow) {
  if (!Installed("Xvfb") || !Installed("import"))
    GTEST_SKIP() << "Xvfb or ImageMagick's import is not installed";
  XServer server;
  ASSERT_TRUE(server.running()) << "Xvfb did not start";
  const std::string previousDriver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  // SDL keeps its video driver once started; this test needs the X11 one. (ctest runs every test in
  // its own process, so normally nothing was started yet.)
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("DISPLAY", server.display().c_str(), 1);
  TTF_Init();
  const auto shot =
      std::filesystem::temp_directory_path() / ("quillmoor_xvfb_" + std::to_string(::getpid()) + ".png");
  {
    Engine::WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.resizable = false;
    Engine::Window window(options);
    Engine::WorldRenderer renderer;
    Engine::TagsAndLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json"));
    Engine::SortingLayers::Load(Engine::AssetDatabase::Get().Resolve("project.json"));
    Engine::SceneManager::LoadSceneAsync("samples/RenderSample");
    Engine::SceneManager::ProcessRequests();
    for (int frame = 0; frame < 10; ++frame) {
      SDL_PumpEvents();
      Engine::Screen::setSize(window.drawableSize());
      renderer.Render(Engine::Screen::size());
      window.Swap();
    }
    SDL_PumpEvents();
    const std::string command = "import -display " + server.display() + " -window root " + shot.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    TestSupport::ResetEngine();  // the scene goes while its window is still open
  }
  TTF_Quit();
  setenv("SDL_VIDEODRIVER", previousDriver.empty() ? "offscreen" : previousDriver.c_str(), 1);
  const Engine::Image image = Engine::Image::Load(shot);
  std::filesystem::remove(shot);
  // The window shows the scene: the camera's dark blue and the floor's green are both on screen.
  int background = 0;
  int floor = 0;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const std::uint8_t* p = image.at(x, y);
      background += p[0] == 0x1B && p[1] == 0x24 && p[2] == 0x38 ? 1 : 0;
      floor += p[1] > 120 && p[0] < p[1] - 30 && p[2] < p[1] - 30 ? 1 : 0;
    }
  EXPECT_GT(background, 500);
  EXPECT_GT(floor, 500);
}

}  // namespace
