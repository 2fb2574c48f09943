// The UI sample scene run as the game runs it: a headless application with the input, render and UI
// modules, driven by a scripted timeline of touches and keys (plus the SDL text events a keyboard
// sends), with screenshots at two resolutions and a golden image of the sample panel.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/PlatformEvents.h"
#include "engine/render/Image.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldLabel.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
namespace fs = std::filesystem;

// The panel is 1200 x 660, scaled 0.8 about the centre of a 1280 x 720 canvas (scale factor 1 on a
// 1280 x 720 screen); panel points are given from its top-left corner, y down, as in the template.
glm::vec2 PanelPoint(float x, float y) {
  return {640.0f + 0.8f * (x - 600.0f), 360.0f + 0.8f * (330.0f - y)};
}

nlohmann::json Touch(int frame, int finger, const char* phase, glm::vec2 at) {
  return {{"frame", frame}, {"touch", finger}, {"phase", phase}, {"position", {at.x, at.y}}};
}
nlohmann::json Key(int frame, const char* key, bool down) {
  return {{"frame", frame}, {"key", key}, {"down", down}};
}

fs::path TempDir(const std::string& name) {
  auto dir = fs::temp_directory_path() / ("quillmoor_ui_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the sample scene headless at a size; `each` is called before every frame with its number.
void RunSample(glm::ivec2 size, int frames, const fs::path& script, const fs::path& shots, int every,
               const std::function<void(std::int64_t)>& each) {
  AppOptions options;
  options.headless = true;
  options.frames = frames;
  options.seed = 3;
  options.startScene = "samples/UiSample";
  options.scriptPath = script.string();
  options.screenshotDir = shots.string();
  options.screenshotEvery = every;
  options.windowWidth = size.x;
  options.windowHeight = size.y;
  Application application(options);
  application.AddModule<InputModule>();
  application.AddModule<RenderModule>();
  application.AddModule<UiModule>();
  ASSERT_TRUE(application.Startup());
  do {
    each(Time::frameCount() + 1);
  } while (application.Step());
  application.Shutdown();
}

template <typename T>
T* Find(const char* name) {
  GameObject* object = World::Get().Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

void SendText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof(event.text.text), "%s", text);
  PlatformEvents::Get().onEvent.Raise(event);
}

void SendKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  PlatformEvents::Get().onEvent.Raise(event);
}

TEST(UiSampleSceneTest, ScriptedTouchesAndKeysDriveEveryWidget) {
  const fs::path dir = TempDir("sample");
  const glm::vec2 play = PanelPoint(170, 150);
  const glm::vec2 toggle = PanelPoint(450, 250);
  const auto sliderAt = [](float fraction) { return PanelPoint(40 + 540 * fraction, 420); };
  const glm::vec2 row2 = PanelPoint(890, 220);
  const glm::vec2 field = PanelPoint(310, 502);
  nlohmann::json events = nlohmann::json::array();
  for (auto e :
       {Touch(10, 0, "Began", play), Touch(11, 0, "Ended", play), Key(12, "RightArrow", true),
        Key(13, "RightArrow", false), Key(14, "Return", true), Key(15, "Return", false),
        // two fingers at once: one drags the slider, the other taps the toggle
        Touch(20, 0, "Began", sliderAt(0.2f)), Touch(20, 1, "Began", toggle),
        Touch(21, 0, "Moved", sliderAt(0.5f)), Touch(22, 0, "Moved", sliderAt(0.9f)),
        Touch(23, 1, "Ended", toggle), Touch(24, 0, "Ended", sliderAt(0.9f)), Touch(30, 2, "Began", row2),
        Touch(60, 0, "Began", field), Touch(61, 0, "Ended", field), Key(64, "Return", true),
        Key(65, "Return", false), Key(70, "Escape", true), Key(71, "Escape", false)})
    events.push_back(e);
  for (int i = 1; i <= 6; ++i)
    events.push_back(Touch(30 + i, 2, "Moved", row2 + glm::vec2(0, 30.0f * static_cast<float>(i))));
  events.push_back(Touch(37, 2, "Ended", row2 + glm::vec2(0, 180)));
  std::ofstream(dir / "script.json") << nlohmann::json{{"events", events}}.dump();

  int playClicks = 0, quitClicks = 0, rowClicks = 0, cancels = 0;
  std::vector<float> sliderValues;
  std::string endedWith;
  std::vector<Subscription> subscriptions;
  float scrollAfterRelease = -1.0f;
  RunSample({1280, 720}, 90, dir / "script.json", dir, 45, [&](std::int64_t frame) {
    if (frame == 5) {
      ASSERT_NE(Find<Button>("PlayButton"), nullptr) << "the sample scene did not load";
      const UiRect box = [] {
        glm::vec2 corners[4];
        Find<RectTransform>("PlayButton")->GetCanvasCorners(corners);
        return UiRect{corners[0], corners[2]};
      }();
      EXPECT_NEAR(box.center().x, play.x, 0.5f);
      EXPECT_NEAR(box.center().y, play.y, 0.5f);
      subscriptions.push_back(Find<Button>("PlayButton")->onClick.Subscribe([&] { ++playClicks; }));
      subscriptions.push_back(Find<Button>("QuitButton")->onClick.Subscribe([&] { ++quitClicks; }));
      for (int i = 0; i < 10; ++i)
        subscriptions.push_back(
            Find<Button>(("Row" + std::to_string(i)).c_str())->onClick.Subscribe([&] { ++rowClicks; }));
      subscriptions.push_back(Find<Slider>("VolumeSlider")->onValueChanged.Subscribe([&](float v) {
        sliderValues.push_back(v);
      }));
      subscriptions.push_back(
          Find<InputField>("NameField")->onEndEdit.Subscribe([&](const std::string& t) { endedWith = t; }));
      subscriptions.push_back(UiSystem::Get().eventSystem().onCancel.Subscribe([&] { ++cancels; }));
      EXPECT_TRUE(Find<Toggle>("SoundToggle")->isOn());
      EXPECT_FLOAT_EQ(Find<ScrollRect>("ScrollView")->normalizedPosition().y, 1.0f);
    }
    if (frame == 13) {
      EXPECT_EQ(UiSystem::Get().eventSystem().selected(), World::Get().Find("QuitButton"));
    }
    if (frame == 38) scrollAfterRelease = Find<ScrollRect>("ScrollView")->normalizedPosition().y;
    if (frame == 62) {
      ASSERT_TRUE(Find<InputField>("NameField")->isFocused());
      SendText("Ferret");
      SendKey(SDLK_BACKSPACE);
    }
    if (frame == 63) {
      EXPECT_EQ(Find<InputField>("NameField")->text(), "Ferre");
    }
  });
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(quitClicks, 1);  // RightArrow moved focus from Play to Quit, Return pressed it
  EXPECT_EQ(rowClicks, 0);   // the finger dragged the list, so the row it went down on is not clicked
  ASSERT_FALSE(sliderValues.empty());
  EXPECT_EQ(sliderValues.front(), 2.0f);
  EXPECT_EQ(sliderValues.back(), 9.0f);
  EXPECT_EQ(endedWith, "Ferre");
  EXPECT_EQ(cancels, 0);  // the Escape at frame 70 finds no text field: the back key is the UI manager's
  EXPECT_GT(scrollAfterRelease, 0.0f);
  EXPECT_LT(scrollAfterRelease, 0.8f);
  for (const char* name : {"frame_000045.png", "frame_000090.png"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  fs::copy_file(dir / "frame_000090.png", fs::temp_directory_path() / "quillmoor_ui_sample_1280x720.png",
                fs::copy_options::overwrite_existing);
  fs::remove_all(dir);
}

TEST(UiSampleSceneTest, ToggleGroupAndScrollSettleAfterTheRun) {
  // A separate short run: a tap on the second tab switches the first off; a fling past the list's end
  // springs back inside its bounds.
  const fs::path dir = TempDir("tabs");
  const glm::vec2 secondTab = PanelPoint(40 + 540.0f / 2, 342);
  const glm::vec2 row = PanelPoint(890, 380);
  nlohmann::json events = nlohmann::json::array(
      {Touch(10, 0, "Began", secondTab), Touch(11, 0, "Ended", secondTab), Touch(20, 0, "Began", row)});
  for (int i = 1; i <= 8; ++i)
    events.push_back(Touch(20 + i, 0, "Moved", row + glm::vec2(0, 80.0f * static_cast<float>(i))));
  events.push_back(Touch(29, 0, "Ended", row + glm::vec2(0, 640)));
  std::ofstream(dir / "script.json") << nlohmann::json{{"events", events}}.dump();
  float overshootAtRelease = 0.0f;
  RunSample({1280, 720}, 90, dir / "script.json", dir, 0, [&](std::int64_t frame) {
    if (frame == 30) overshootAtRelease = Find<ScrollRect>("ScrollView")->Overshoot().y;
    if (frame == 90) {
      EXPECT_FALSE(Find<Toggle>("TabFighters")->isOn());
      EXPECT_TRUE(Find<Toggle>("TabWeapons")->isOn());
      EXPECT_NEAR(Find<ScrollRect>("ScrollView")->Overshoot().y, 0.0f, 0.01f);
      EXPECT_NEAR(Find<ScrollRect>("ScrollView")->normalizedPosition().y, 0.0f, 1e-4f);
    }
  });
  EXPECT_GT(overshootAtRelease, 1.0f);  // pulled past the end while dragging (elastic)
  fs::remove_all(dir);
}

TEST(UiSampleSceneTest, SamplePanelMatchesItsGoldenImage) {
  const fs::path dir = TempDir("golden");
  std::ofstream(dir / "script.json") << R"({"events": []})";
  RunSample({800, 600}, 4, dir / "script.json", dir, 4, [](std::int64_t) {});
  ASSERT_TRUE(fs::exists(dir / "frame_000004.png"));
  RenderTest::ExpectMatchesGolden(Engine::Image::Load(dir / "frame_000004.png"), "SamplePanel_800x600", 24);
  fs::remove_all(dir);
}

}  // namespace
