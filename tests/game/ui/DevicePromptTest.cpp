// Device prompts: the hint names the keys or pad buttons that the bindings give now, for the device last
// used, and follows a change of device or a remap on its next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/DevicePrompt.h"

namespace UiFrameworkTest {
namespace {

using Engine::InputDevice;
using Engine::InputState;
using Engine::KeyCode;
using Game::UI::DevicePrompt;

// Builds one hint in a fresh world and feeds key, pad and touch events straight into the shared
// input state, with no running loop. Shown plays a single frame and returns the resulting text.
// The bindings come from the shipped axes file, so the expected key names depend on it. World, UI
// system and input state are global, hence the resets before and after each test.
class DevicePromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
    Engine::World::Get().setActiveScene(&Engine::World::Get().CreateScene("ui", 0));
    InputState::Get().Reset();
    InputState::Get().SetAxes(ShippedAxes());
    Engine::GameObject* object = Engine::GameObject::Create("Hint");
    object->AddComponent<Engine::UI::RectTransform>();
    text_ = object->AddComponent<Engine::UI::Text>();
    prompt_ = object->AddComponent<DevicePrompt>();
    // Without the game's localization a term reads as written, so the patterns stand in for terms.
    prompt_->m_axes = {"Fire", "-Horizontal"};
    // The numbers index m_axes: {0} is Fire and {1} is -Horizontal, where the minus asks for the
    // key of the axis's negative side.
    prompt_->m_keyTerm = "Press {0}, {1} goes left";
    prompt_->m_padTerm = "Pad {0}";
    prompt_->m_touchTerm = "Tap";
    prompt_->m_anyTerm = "Tap or {0}";
  }
  void TearDown() override {
    InputState::Get().Reset();
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
  }
  // Parses the file anew on each call, so a test can edit its own list and hand it to SetAxes.
  static std::vector<Engine::InputAxis> ShippedAxes() {
    const std::string file = Engine::AssetDatabase::Get().Resolve("input/axes.json").string();
    return Engine::InputAxis::ParseList(Engine::SceneLoader::ReadDocument(file), file);
  }
  // The events go in between BeginFrame and UpdateAxes, and the prompt updates last so that it
  // sees this frame's input. Called without events, it shows what changes while the last used
  // device stays the same.
  std::string Shown(const std::function<void(InputState&)>& events = {}) {
    InputState& state = InputState::Get();
    state.BeginFrame();
    if (events) events(state);
    state.UpdateAxes(1.0f / 60.0f);
    prompt_->Update();
    return text_->text();
  }
  Engine::UI::Text* text_ = nullptr;
  DevicePrompt* prompt_ = nullptr;
};

TEST_F(DevicePromptTest, NamesTheKeysOfTheDeviceLastUsed) {
  struct Step {
    const char* what;
    std::function<void(InputState&)> events;
    const char* expected;
  };
  // The steps share one input state and run in order, and keys pressed earlier are not released,
  // so each step also checks that the newest device wins. Left Shift and the pad's X pick the
  // device, while the hint names the bound Space and Pad A.
  const Step steps[] = {
      {"no device yet: the tap and the keyboard's key", {}, "Tap or Space"},
      {"a key", [](InputState& s) { s.SetKey(KeyCode::LeftShift, true); }, "Press Space, A goes left"},
      {"a pad button: the pad's fire button (the pad has no button going left)",
       [](InputState& s) {
         // The pad is added before its button is pressed. In the expected text the first "Pad" is
         // the pattern's own word and "Pad A" fills {0}.
         s.AddController(0, "Pad");
         s.SetControllerButton(0, KeyCode::JoystickX, true);
       },
       "Pad Pad A"},
      {"a finger",
       [](InputState& s) {
         s.SetTouch(0, Engine::TouchPhase::Began, {10.0f, 10.0f});
       },
       "Tap"},
      {"a mouse click is the keyboard's device, never named as a key",
       [](InputState& s) { s.SetKey(KeyCode::Mouse0, true); }, "Press Space, A goes left"},
  };
  for (const Step& step : steps) EXPECT_EQ(Shown(step.events), step.expected) << step.what;

  prompt_->m_touchTerm.clear();
  // PromptFor takes the device as an argument, so no touch event or frame is needed.
  EXPECT_EQ(prompt_->PromptFor(InputDevice::Touch), "") << "no touch term: the hint is blank";
}

TEST_F(DevicePromptTest, ARemapShowsOnTheNextFrame) {
  // Makes the keyboard the last used device, which the later call without events relies on.
  Shown([](InputState& s) { s.SetKey(KeyCode::LeftShift, true); });
  std::vector<Engine::InputAxis> axes = ShippedAxes();
  for (Engine::InputAxis& axis : axes) {
    // Several entries share the name Fire, so the key is compared too; otherwise the pad's entries
    // would be rebound as well.
    if (axis.name == "Fire" && axis.positive == KeyCode::Space) axis.positive = KeyCode::F;
    if (axis.name == "Horizontal" && axis.negative == KeyCode::A) axis.negative = KeyCode::Q;
  }
  InputState::Get().SetAxes(axes);
  // No event is sent here, so the new text comes from the changed bindings alone.
  EXPECT_EQ(Shown(), "Press F, Q goes left");
  // With its first pad button gone, the pad's alternative button is named.
  for (Engine::InputAxis& axis : axes)
    if (axis.name == "Fire" && axis.positive == KeyCode::JoystickA) axis.positive = KeyCode::None;
  InputState::Get().SetAxes(axes);
  // Asked directly for the pad, since the keyboard is still the device last used.
  EXPECT_EQ(prompt_->PromptFor(InputDevice::Controller), "Pad Pad RightShoulder");
  // Touch has no key to name even though Fire is still bound for other devices.
  EXPECT_EQ(Engine::Input::ButtonKey(Engine::Input::FindAxis("Fire"), InputDevice::Touch), KeyCode::None);
}

}  // namespace
}  // namespace UiFrameworkTest
