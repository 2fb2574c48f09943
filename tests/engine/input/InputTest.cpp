// Input: axis smoothing and raw values, keys, touches, controllers coming and going, and scripted input
// that replays a run exactly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace {

using Engine::Input;
using Engine::InputState;
using Engine::KeyCode;

// The time step for every axis update in these tests. At a rate of 3 per second an axis moves 3/60
// = 0.05 per frame, the figure behind many of the expected values.
constexpr float kFrame = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputState& state = InputState::Get();
    // One state serves the whole process, so keys, touches and controllers left by an earlier test
    // have to be cleared.
    state.Reset();
    // The game's own axes file, so the test also checks the shipped data.
    const std::string file = Engine::AssetDatabase::Get().Resolve("input/axes.json").string();
    state.SetAxes(Engine::InputAxis::ParseList(Engine::SceneLoader::ReadDocument(file), file));
    // Ids are looked up by name, so this must come after the axes have been set.
    horizontal_ = Input::FindAxis("Horizontal");
    fire_ = Input::FindAxis("Fire");
  }
  // Plays one frame in the order the state needs: the edges of the last frame are cleared first,
  // then the events come in, then the axes are worked out from them. With BeginFrame after the
  // events, their key-down edges would be lost.
  static void Frame(const std::function<void(InputState&)>& events = {}) {
    InputState& state = InputState::Get();
    state.BeginFrame();
    // Calling an empty std::function throws, so Frame() without an argument stands for a frame
    // with no events.
    if (events) events(state);
    state.UpdateAxes(kFrame);
  }
  Engine::AxisId horizontal_;
  Engine::AxisId fire_;
};

TEST_F(InputTest, KeyAxisRisesAtSensitivityAndFallsAtGravity) {
  Frame([](InputState& s) { s.SetKey(KeyCode::D, true); });
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), 1.0f);
  EXPECT_NEAR(Input::GetAxis(horizontal_), 3.0f * kFrame, 1e-5f);
  // At 0.05 a frame the axis reaches 1 after 20 frames, so 30 more also show that it stops there.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis(horizontal_), 1.0f);  // saturates after 1/3 s
  // Reversing snaps through zero at once, then rises the other way.
  Frame([](InputState& s) {
    s.SetKey(KeyCode::D, false);
    s.SetKey(KeyCode::LeftArrow, true);
  });
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), -1.0f);
  // The value is -0.05 and not 1 - 0.05 = 0.95: the old direction is dropped at once instead of
  // running down first.
  EXPECT_NEAR(Input::GetAxis(horizontal_), -3.0f * kFrame, 1e-5f);
  for (int i = 0; i < 30; ++i) Frame();
  Frame([](InputState& s) { s.SetKey(KeyCode::LeftArrow, false); });
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), 0.0f);
  // With no key held the axis runs back to zero at gravity, here also 3 per second: -1 + 0.05 =
  // -0.95.
  EXPECT_NEAR(Input::GetAxis(horizontal_), -1.0f + 3.0f * kFrame, 1e-5f);
  // Both directions held cancel out.
  Frame([](InputState& s) {
    s.SetKey(KeyCode::A, true);
    s.SetKey(KeyCode::D, true);
  });
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), 0.0f);
}

TEST_F(InputTest, StickFeedsTheSameAxisWithADeadZoneAndTheLargerSourceWins) {
  Frame([](InputState& s) {
    s.AddController(7, "Pad");
    s.SetControllerAxis(7, Engine::ControllerAxis::LeftX, 0.1f);
  });
  EXPECT_FLOAT_EQ(Input::GetAxis(horizontal_), 0.0f);  // inside the dead zone
  Frame([](InputState& s) { s.SetControllerAxis(7, Engine::ControllerAxis::LeftX, -0.6f); });
  // The stick's value arrives whole in a single frame, where a key would have got only as far as
  // 0.05.
  EXPECT_FLOAT_EQ(Input::GetAxis(horizontal_), -0.6f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), -0.6f);
  // The two sources are compared by size. For the raw value the key's 1 beats 0.6; for the
  // smoothed value the key has reached only 0.05, so the stick's -0.6 stays.
  Frame([](InputState& s) { s.SetKey(KeyCode::D, true); });
  EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal_), 1.0f);  // key raw beats the stick
  EXPECT_FLOAT_EQ(Input::GetAxis(horizontal_), -0.6f);    // the key's smoothed value is still small
}

TEST_F(InputTest, UnpluggingOneControllerLeavesTheOtherAndTheKeyboard) {
  Frame([](InputState& s) {
    s.AddController(1, "Left pad");
    s.AddController(2, "Right pad");
    // One controller holds a button and the other its stick, so removing the first has something
    // to take away and something it must leave alone.
    s.SetControllerButton(1, KeyCode::JoystickA, true);
    s.SetControllerAxis(2, Engine::ControllerAxis::LeftX, 0.8f);
    s.SetKey(KeyCode::Space, true);
  });
  EXPECT_THAT(Input::GetJoystickNames(), ::testing::ElementsAre("Left pad", "Right pad"));
  Frame([](InputState& s) { s.RemoveController(1); });
  EXPECT_THAT(Input::GetJoystickNames(), ::testing::ElementsAre("Right pad"));
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickA));
  // Unplugging lets go of the held button as a normal release, so code that waits for the key to
  // come up is not left hanging.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickA));
  EXPECT_FLOAT_EQ(Input::GetAxis(horizontal_), 0.8f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // Space is bound to Fire too, so the button stays held without the controller.
  EXPECT_TRUE(Input::GetButton(fire_));
}

TEST_F(InputTest, KeyAndButtonEdgesLastOneFrame) {
  Frame([](InputState& s) { s.SetKey(KeyCode::Space, true); });
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetButtonDown(fire_));
  // An empty frame is enough to end the down edge, while the held state carries over.
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetButtonDown(fire_));
  Frame([](InputState& s) { s.SetKey(KeyCode::Space, false); });
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetButtonUp(fire_));
  // A tap inside one frame is still seen.
  Frame([](InputState& s) {
    s.SetKey(KeyCode::Escape, true);
    s.SetKey(KeyCode::Escape, false);
  });
  // The down edge is kept apart from the held state, so the press still counts although the key is
  // up again by the end of the frame.
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Frame([](InputState& s) {
    s.AddController(3, "Pad");
    s.SetControllerButton(3, KeyCode::JoystickBack, true);
  });
  // The back key has two sources, Escape on the keyboard and the Back button of a controller.
  EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  // The 4 is the finger's own id; GetTouch takes a position in the list of current touches, which
  // is 0 here.
  Frame([](InputState& s) { s.SetTouch(4, Engine::TouchPhase::Began, {10, 20}); });
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Began);
  Frame();
  // Without a new event the phase does not stay at Began: a finger that is down and quiet becomes
  // Stationary in the next frame.
  EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Stationary);
  Frame([](InputState& s) { s.SetTouch(4, Engine::TouchPhase::Moved, {15, 20}); });
  EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
  // The difference to the position before, 15 - 10 = 5 across and 20 - 20 = 0 down.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
  Frame([](InputState& s) { s.SetTouch(4, Engine::TouchPhase::Ended, {15, 20}); });
  // An ended touch stays listed for this one frame so that its end can be seen, and is dropped in
  // the next.
  EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  Frame([](InputState& s) { s.SetTouch(9, Engine::TouchPhase::Moved, {1, 1}); });  // never went down
  EXPECT_EQ(Input::touchCount(), 0);
}

// Each step is one frame's events and the device that must then be the last used one: uses switch it,
// releases, a resting stick, mouse jitter and a script's axis values do not.
TEST_F(InputTest, LastUsedDeviceFollowsUsesNotReleasesOrNoise) {
  using Engine::InputDevice;
  struct Step {
    const char* what;
    std::function<void(InputState&)> events;
    InputDevice expected;
  };
  // The steps run in order on one state, so each row starts from what the rows above left behind.
  // Where the events are no use of a device, the expected value is that of the row before.
  const std::vector<Step> steps = {
      {"nothing yet", {}, InputDevice::None},
      {"a script's axis", [](InputState& s) { s.SetScriptedAxis("Horizontal", 1.0f); }, InputDevice::None},
      {"a key down", [](InputState& s) { s.SetKey(KeyCode::D, true); }, InputDevice::KeyboardMouse},
      {"a pad plugged in, stick at rest",
       [](InputState& s) {
         s.AddController(1, "Pad");
         // A deflection of 0.3 must still pass for a stick at rest, while the -0.9 of the next
         // step is a push.
         s.SetControllerAxis(1, Engine::ControllerAxis::LeftX, 0.3f);
       },
       InputDevice::KeyboardMouse},
      {"the stick pushed",
       [](InputState& s) { s.SetControllerAxis(1, Engine::ControllerAxis::LeftX, -0.9f); },
       InputDevice::Controller},
      {"the key let go", [](InputState& s) { s.SetKey(KeyCode::D, false); }, InputDevice::Controller},
      {"the mouse jitters",
       [](InputState& s) {
         // A shift of a single unit each way does not count, while the later step from (1, 1) to
         // (40, 30) does.
         s.SetMousePosition({1.0f, 1.0f});
       },
       InputDevice::Controller},
      {"a finger down",
       [](InputState& s) {
         s.SetTouch(2, Engine::TouchPhase::Began, {5, 5});
       },
       InputDevice::Touch},
      {"the stick back to rest",
       [](InputState& s) { s.SetControllerAxis(1, Engine::ControllerAxis::LeftX, 0.0f); },
       InputDevice::Touch},
      {"the mouse moved",
       [](InputState& s) {
         s.SetMousePosition({40.0f, 30.0f});
       },
       InputDevice::KeyboardMouse},
      {"a pad button", [](InputState& s) { s.SetControllerButton(1, KeyCode::JoystickA, true); },
       InputDevice::Controller},
      {"the finger lifts",
       [](InputState& s) {
         // The touch ends where it began, so this is purely a release and the controller used just
         // before stays the last device.
         s.SetTouch(2, Engine::TouchPhase::Ended, {5, 5});
       },
       InputDevice::Controller},
      {"a click", [](InputState& s) { s.SetKey(KeyCode::Mouse0, true); }, InputDevice::KeyboardMouse},
  };
  for (const Step& step : steps) {
    Frame(step.events);
    EXPECT_EQ(Input::lastUsedDevice(), step.expected) << step.what;
  }
}

TEST_F(InputTest, UnknownAxisNameIsReportedOnceAndReadsZero) {
  // The name is misspelt on purpose. The lookup answers an invalid id, and reading through it
  // gives 0 and false, so callers need no check of their own.
  const auto id = Input::FindAxis("Horizontl");
  EXPECT_FALSE(id.valid());
  EXPECT_FLOAT_EQ(Input::GetAxis(id), 0.0f);
  EXPECT_FALSE(Input::GetButton(id));
}

struct BadScript {
  // Becomes part of the test's name through the function at the end of the suite below, so it has
  // to be unique and made of letters and digits.
  const char* name;
  const char* json;
  const char* message;
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, IsRejectedNamingTheEvent) {
  // Parsed outside the try: the text of each case is valid JSON, so the refusal has to come from
  // the script's own checks and as a LoadError.
  const nlohmann::json document = nlohmann::json::parse(GetParam().json);
  try {
    (void)Engine::ScriptedInput::Parse(document, "run.json");
    FAIL() << "accepted";
  } catch (const Engine::LoadError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
  }
}

// The expected pieces name the place of the fault: the file, the event counted from 0, or the
// field. The mouse position 1e300 is a valid double but far beyond the largest float, about
// 3.4e38, so it must be refused and not turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptTest,
    ::testing::Values(
        BadScript{"NotAnObject", "[1]", "run.json: expected"},
        BadScript{"NegativeFrame", R"({"events": [{"frame": -1, "key": "A", "down": true}]})", "event 0"},
        BadScript{"UnknownKey", R"({"events": [{"frame": 1, "key": "Hyper", "down": true}]})", "unknown key"},
        BadScript{"AxisOutOfRange", R"({"events": [{"frame": 1, "axis": "Fire", "value": 7}]})", "\"value\""},
        BadScript{"NanPosition", R"({"events": [{"frame": 1, "mouse": [1e300, 0]}]})", "\"mouse\""},
        BadScript{"BadPhase", R"({"events": [{"frame": 1, "touch": 0, "phase": "Up", "position": [0, 0]}]})",
                  "phase"},
        BadScript{"NoKind", R"({"events": [{"frame": 1}]})", "expected one of"}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs the application headless with the input module and a script; records what Input reports.
std::vector<std::string> RunScripted(const std::filesystem::path& script, int frames) {
  Engine::AppOptions options;
  options.headless = true;
  options.scriptPath = script.string();
  options.startScene = "samples/Empty";  // the engine alone: the game's start scene needs the game's types
  // An upper bound on the run; a script with a quit event can end it sooner.
  options.frames = frames;
  Engine::Application application(options);
  auto& input = application.AddModule<Engine::InputModule>();
  (void)input;
  std::vector<std::string> trace;
  // A failed start gives a trace of one entry, which then fails the caller's check of the length
  // and shows the reason.
  if (!application.Startup()) return {"startup failed"};
  const auto horizontal = Input::FindAxis("Horizontal");
  const auto fire = Input::FindAxis("Fire");
  // Step answers false in the frame that quits, so that frame leaves no line in the trace.
  while (application.Step()) {
    // std::to_string writes a float with six decimals, so 0.05 appears as 0.050000 in the lines
    // compared below.
    trace.push_back(std::to_string(Engine::Time::frameCount()) +
                    " h=" + std::to_string(Input::GetAxis(horizontal)) +
                    " fire=" + std::to_string(Input::GetButton(fire)) +
                    " touches=" + std::to_string(Input::touchCount()) +
                    " mouse=" + std::to_string(Input::mousePosition().x));
  }
  application.Shutdown();
  return trace;
}

TEST(ScriptedInputTest, ReplaysTheSameRunTwiceAndDrivesTheSameStateAsDevices) {
  // The process id in the name keeps test processes that run side by side from sharing the file.
  const auto script =
      std::filesystem::temp_directory_path() / ("quillmoor-script-" + std::to_string(::getpid()) + ".json");
  // The events are not sorted by frame, 12 stands before 5, so the script has to place them by
  // their frame numbers. The stream is a temporary that closes at the end of this statement, so
  // the file is complete before the first run reads it.
  std::ofstream(script) << R"({"events": [
      {"frame": 2, "key": "D", "down": true},
      {"frame": 12, "key": "D", "down": false},
      {"frame": 5, "key": "Space", "down": true},
      {"frame": 6, "key": "Space", "down": false},
      {"frame": 8, "touch": 0, "phase": "Began", "position": [100, 100]},
      {"frame": 9, "touch": 0, "phase": "Ended", "position": [100, 100]},
      {"frame": 10, "mouse": [640, 360]},
      {"frame": 14, "axis": "Horizontal", "value": -0.5},
      {"frame": 18, "quit": true}]})";
  const auto first = RunScripted(script, 100);
  // The second run happens in the same process, so it also fails if the first leaves input or time
  // behind.
  const auto second = RunScripted(script, 100);
  std::filesystem::remove(script);
  ASSERT_EQ(first.size(), 17u);  // frames 1 to 17: the script's quit ends frame 18
  EXPECT_EQ(first, second);
  // Entry i belongs to frame i + 1, so the key pressed in frame 5 is looked for in first[4].
  EXPECT_THAT(first[0], ::testing::StartsWith("1 h=0.000000 fire=0"));
  EXPECT_THAT(first[1], ::testing::StartsWith("2 h=0.050000"));  // one frame of sensitivity 3
  EXPECT_THAT(first[4], ::testing::HasSubstr("fire=1"));
  EXPECT_THAT(first[5], ::testing::HasSubstr("fire=0"));
  EXPECT_THAT(first[7], ::testing::HasSubstr("touches=1"));
  EXPECT_THAT(first[9], ::testing::HasSubstr("touches=0 mouse=640"));
  // D goes down in frame 2, so by frame 11 the axis has risen for ten frames: 10 * 0.05 = 0.5.
  EXPECT_THAT(first[10], ::testing::StartsWith("11 h=0.500000"));
  EXPECT_THAT(first[11], ::testing::StartsWith("12 h=0.450000"));   // released: gravity 3
  // The released key has fallen from 0.45 to 0.35 by this frame, which is smaller in size than the
  // script's -0.5.
  EXPECT_THAT(first[13], ::testing::StartsWith("14 h=-0.500000"));  // the script's stick wins
}

// The recorder writes through ScriptedInput's own writer; each kind of event must come back as it went in.
TEST(InputRecorderTest, WritesEveryKindOfEventSoTheScriptReadsItBack) {
  // The values are chosen to show losses: touch id 70000 does not fit in 16 bits, and 10.5, -0.5
  // and 0.25 are exact in binary, so they can be compared for equality after passing through a
  // float. The null values have to be written as null and not left out.
  const nlohmann::json original = R"([
      {"frame": 1, "controller": 4, "connected": "Pad"},
      {"frame": 2, "key": "D", "down": true},
      {"frame": 2, "axis": "Horizontal", "value": -0.5},
      {"frame": 3, "touch": 70000, "phase": "Moved", "position": [10.5, 20]},
      {"frame": 4, "mouse": [640, 360]},
      {"frame": 5, "controller": 4, "button": "JoystickA", "down": true},
      {"frame": 6, "controller": 4, "stick": "TriggerRight", "value": 0.25},
      {"frame": 7, "axis": "Horizontal", "value": null},
      {"frame": 8, "controller": 4, "connected": null}])"_json;
  auto script = Engine::ScriptedInput::Parse({{"events", original}}, "original.json");
  const auto file =
      std::filesystem::temp_directory_path() / ("quillmoor-record-" + std::to_string(::getpid()) + ".json");
  Engine::InputRecorder recorder(file, 42, "Normal");
  InputState& state = InputState::Get();
  // There is no fixture here to clear the shared state, so the test does it before the first
  // frame.
  state.Reset();
  for (std::int64_t frame = 1; frame <= 9; ++frame) {
    state.BeginFrame();
    // The script holds no quit event, so Apply must answer false in all nine frames. The recorder
    // is handed in to take down the events as they are applied.
    ASSERT_FALSE(script.Apply(frame, state, &recorder));
  }
  ASSERT_TRUE(recorder.Save(9));
  // The file is read in two ways: loading it as a script shows that the recorder's output is
  // accepted, and the raw JSON below lets each event be compared with the original.
  const auto replay = Engine::ScriptedInput::Load(file);
  nlohmann::json written;
  std::ifstream(file) >> written;
  std::filesystem::remove(file);
  EXPECT_EQ(replay.seed(), std::optional<std::uint64_t>(42));
  EXPECT_EQ(replay.scene(), "Normal");
  nlohmann::json expected = original;
  expected.push_back({{"frame", 9}, {"quit", true}});  // the replay ends where the session did
  // The events are an array, so their order counts too: the key and the axis of frame 2 must come
  // back in the order they went in.
  EXPECT_EQ(written["events"], expected);
}

}  // namespace
