/*
 * Finds an unused numbered file name in a folder and asks the engine to capture into it. Update
 * reacts to the key and passes DefaultFolder, while TakeScreenshot also accepts any other folder
 * from a caller.
 */
#include "game/presentation/ScreenshotTaker.h"

#include <spdlog/spdlog.h>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiSystem.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(ScreenshotTaker, Engine::Behaviour);

void ScreenshotTaker::Awake() {
  Engine::DontDestroyOnLoad(&gameObject());
}

// While a text field is being typed in, P is a letter of the text.
void ScreenshotTaker::Update() {
  if (Engine::UI::UiSystem::Get().eventSystem().editedField()) return;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::P)) TakeScreenshot(DefaultFolder());
}

std::filesystem::path ScreenshotTaker::DefaultFolder() {
  const Engine::Application* application = Engine::Application::current();
  if (application && !application->options().screenshotDir.empty())
    return application->options().screenshotDir;
  return Engine::DataFolder::Persistent().root();
}

std::filesystem::path ScreenshotTaker::TakeScreenshot(const std::filesystem::path& folder) {
  std::filesystem::path file;
  // With an error code, a failed check counts as "does not exist" instead of throwing, which ends
  // the loop.
  std::error_code error;
  do {
    file = folder / ("screenshot_" + std::to_string(screenshot) + ".png");
    // Advances before the test, so a later call starts past this name: with 0 and 1 taken, the
    // file is number 2 and the counter stays at 3.
    ++screenshot;
  } while (std::filesystem::exists(file, error));
  Engine::Screenshot::Capture(file.string());
  spdlog::info("ScreenshotTaker: {}", file.string());
  return file;
}

}  // namespace Game::Misc
