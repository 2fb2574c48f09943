/*
 * Feeds simulated fingers, keys, pad values and mouse positions to the two on-screen sticks and to
 * the keyboard-and-mouse controller, and checks the axes that come out. Fingers reach a stick
 * directly through its pointer handlers, while the other devices go through Frame, which writes
 * them into the shared InputState, updates the engine axes and then updates both sticks. The stick
 * keeps its value between frames, so several tests check what is left over from an earlier device
 * or finger. InputState and the UI system are singletons, which is why SetUp puts them into a
 * known state before it builds the sticks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/InputState.h"
#include "engine/ui/Image.h"
#include "game/input/MoveJoystick.h"
#include "game/input/ShootJoystick.h"
#include "game/input/StandaloneInputController.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using Engine::ControllerAxis;
using Engine::InputState;
using Engine::KeyCode;
using Game::Input::MoveJoystick;
using Game::Input::ShootJoystick;
using Game::Input::VirtualJoystick;

// Any id would do, as long as AddController and the SetControllerAxis calls in Frame use the same
// one.
constexpr int kPad = 7;

// One movement and one shooting stick, fixed (not floating), on a 1920×1080 screen with canvas scale 1.5:
// each ring is 200 layout units wide, so the radius is 200 × 0.5 × 1.5 × 0.9 = 135 px and the dead zone
// 33.75 px. The engine axes are the authored ones, fed through the input state as devices would.
class StickTest : public UiTest::UiFixture {
 protected:
  // Scale and screen size are set before Layout so that the rings come out at the sizes and places
  // the tests count on. Reset drops what an earlier test left in the shared input state, so the
  // axes, the screen size and the pad have to be given after it.
  void SetUp() override {
    UiFixture::SetUp();
    Engine::UI::UiSystem::Get().setUserScale(1.5f);
    Engine::UI::UiSystem::Get().SetScreen({1920.0f, 1080.0f});
    std::ifstream file("assets/input/axes.json");
    InputState& input = InputState::Get();
    input.Reset();
    input.SetAxes(Engine::InputAxis::ParseList(nlohmann::json::parse(file), "axes.json"));
    input.SetScreenSize({1920.0f, 1080.0f});
    input.AddController(kPad, "pad");
    move = MakeStick<MoveJoystick>("Move", {200.0f, 200.0f});
    shoot = MakeStick<ShootJoystick>("Shoot", {1000.0f, 200.0f});
    Layout();
  }

  // Builds a touch zone of 400 units with a ring of 200 and a knob of 80 at the same place, and
  // hands the last two to the stick. Automatic placement is off because the tests measure finger
  // offsets from a ring that stays put.
  template <typename Stick>
  Stick* MakeStick(const std::string& name, glm::vec2 place) {
    Engine::UI::RectTransform* zone = Box(name, {0.0f, 0.0f}, place, {400.0f, 400.0f});
    auto* stick = zone->gameObject().AddComponent<Stick>();
    stick->m_stickArea = Target(name + "Ring", place, {200.0f, 200.0f});
    stick->m_stickHandler = Target(name + "Knob", place, {80.0f, 80.0f});
    stick->m_autoPlacement = false;
    return stick;
  }

  // One frame of devices: the keys and pad values given are held, everything else is released.
  struct Devices {
    std::vector<KeyCode> keys;
    glm::vec2 leftStick{0.0f};
    glm::vec2 rightStick{0.0f};
    float trigger = 0.0f;
    // Left empty, the pointer stays where an earlier frame put it; unlike keys and pad values, it
    // has no released state.
    std::optional<glm::vec2> mouse = std::nullopt;
  };
  // The order matters: the device values must be in before UpdateAxes turns them into engine axes,
  // and the sticks read those axes in their Update. Last frame's keys are released first, so a key
  // missing from the new list counts as up, and pad values that aren't given are written as zero.
  void Frame(const Devices& devices) {
    InputState& input = InputState::Get();
    input.BeginFrame();
    for (const KeyCode key : held_) input.SetKey(key, false);
    held_ = devices.keys;
    for (const KeyCode key : held_) input.SetKey(key, true);
    input.SetControllerAxis(kPad, ControllerAxis::LeftX, devices.leftStick.x);
    input.SetControllerAxis(kPad, ControllerAxis::LeftY, devices.leftStick.y);
    input.SetControllerAxis(kPad, ControllerAxis::RightX, devices.rightStick.x);
    input.SetControllerAxis(kPad, ControllerAxis::RightY, devices.rightStick.y);
    input.SetControllerAxis(kPad, ControllerAxis::TriggerRight, devices.trigger);
    if (devices.mouse) input.SetMousePosition(*devices.mouse);
    input.UpdateAxes(1.0f / 60.0f);
    move->Update();
    shoot->Update();
  }

  // The offset is measured in screen pixels from the ring's current centre. Id 1 stands for a
  // finger by default; a test passes 0 to act as the mouse.
  static Engine::UI::PointerEventData Finger(const VirtualJoystick& stick, glm::vec2 offset, int id = 1) {
    Engine::UI::PointerEventData pointer;
    pointer.pointerId = id;
    pointer.position = stick.ringPosition() + offset;
    return pointer;
  }
  static float KnobDistance(const VirtualJoystick& stick) {
    return glm::distance(stick.knobPosition(), stick.ringPosition());
  }

  MoveJoystick* move = nullptr;
  ShootJoystick* shoot = nullptr;
  std::vector<KeyCode> held_;
};

// The tolerance covers the rounding in normalized vectors such as (0.6, 0.8).
void ExpectAxis(glm::vec2 actual, glm::vec2 expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << label;
}

TEST_F(StickTest, FingerOffsetsGiveZeroInsideTheDeadZoneAndUnitVectorsBeyondWithTheKnobHeldOnTheRim) {
  ASSERT_EQ(move->radius(), 135.0f);
  struct Case {
    glm::vec2 offset;
    glm::vec2 axis;
    float knob;
  };
  // Direction and knob follow different rules. (60, 80) has length 100, so the axis is (0.6, 0.8)
  // and the knob sits 100 px out; (-300, 400) has length 500, so the axis is (-0.6, 0.8) while the
  // knob stops at the radius, 135. Inside the dead zone the knob still follows the finger, but the
  // axis stays zero.
  const Case cases[] = {
      {{30.0f, 0.0f}, {0.0f, 0.0f}, 30.0f},
      {{33.75f, 0.0f}, {0.0f, 0.0f}, 33.75f},  // exactly on the dead-zone boundary
      {{0.0f, -33.76f}, {0.0f, -1.0f}, 33.76f},
      {{40.0f, 0.0f}, {1.0f, 0.0f}, 40.0f},
      {{60.0f, 80.0f}, {0.6f, 0.8f}, 100.0f},
      {{135.0f, 0.0f}, {1.0f, 0.0f}, 135.0f},
      {{200.0f, 0.0f}, {1.0f, 0.0f}, 135.0f},
      {{-300.0f, 400.0f}, {-0.6f, 0.8f}, 135.0f},
  };
  for (const Case& c : cases) {
    const std::string label =
        "offset (" + std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y) + ")";
    auto finger = Finger(*move, c.offset);
    move->OnPointerDown(finger);
    ExpectAxis(move->axis(), c.axis, label);
    EXPECT_NEAR(KnobDistance(*move), c.knob, 1e-3f) << label;
    // A frame without keys or pad input must not wipe out the value set by the finger.
    Frame({});
    ExpectAxis(move->axis(), c.axis, label + " after a frame with a finger held");
    move->OnPointerUp(finger);
    EXPECT_EQ(move->axis(), glm::vec2(0.0f)) << label;
    EXPECT_NEAR(KnobDistance(*move), 0.0f, 1e-3f) << label << ": the knob snaps back";
  }
}

TEST_F(StickTest, KeysAndPadPushTheSticksFromInsideWithUnitVectorsOnly) {
  // Two perpendicular keys give (1, 1), which normalizes to 0.7071 on either component.
  const float d = 1.0f / std::sqrt(2.0f);
  struct Case {
    const char* label;
    Devices devices;
    glm::vec2 move;
    glm::vec2 shoot;
  };
  // The strength of a push is dropped: 0.5 and -0.4 become 1 and -1, while 0.1 and 0.15 count as
  // nothing. The cases run on the same sticks, so they also show that the keys of one case don't
  // leak into the next.
  const Case cases[] = {
      {"D and L", {{KeyCode::D, KeyCode::L}}, {1.0f, 0.0f}, {1.0f, 0.0f}},
      {"W and A", {{KeyCode::W, KeyCode::A}}, {-d, d}, {0.0f, 0.0f}},
      {"arrows", {{KeyCode::LeftArrow}}, {-1.0f, 0.0f}, {0.0f, 0.0f}},
      {"J and I", {{KeyCode::J, KeyCode::I}}, {0.0f, 0.0f}, {-d, d}},
      {"half-pushed pad sticks", {{}, {0.5f, 0.0f}, {-0.4f, 0.0f}}, {1.0f, 0.0f}, {-1.0f, 0.0f}},
      {"pad stick inside its dead zone", {{}, {0.1f, 0.0f}, {0.15f, 0.0f}}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {"nothing", {}, {0.0f, 0.0f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    Frame(c.devices);
    ExpectAxis(move->axis(), c.move, c.label);
    ExpectAxis(shoot->axis(), c.shoot, c.label);
  }
}

TEST_F(StickTest, AHeldKeyBeatsTheFingerAndTheFingerReturnsOnlyAtItsNextDrag) {
  // Pushes straight up, at right angles to the D key, so the axis shows which of the two is in
  // charge.
  auto finger = Finger(*move, {0.0f, 100.0f});
  move->OnPointerDown(finger);
  Frame({{KeyCode::D}});
  EXPECT_EQ(move->axis(), glm::vec2(1.0f, 0.0f));
  // With D released and the finger still down, the stick neither returns to zero nor goes back to
  // the finger's old direction by itself.
  Frame({});
  EXPECT_EQ(move->axis(), glm::vec2(1.0f, 0.0f)) << "the last value stands until the finger drags";
  finger.position = move->ringPosition() + glm::vec2(0.0f, 110.0f);
  move->OnDrag(finger);
  EXPECT_EQ(move->axis(), glm::vec2(0.0f, 1.0f));
  move->OnPointerUp(finger);
  Frame({});
  EXPECT_EQ(move->axis(), glm::vec2(0.0f));
}

TEST_F(StickTest, FireWithoutAimRepeatsTheLastAimAndTheMouseAimsFromTheScreenCentre) {
  Frame({{KeyCode::Space}});
  EXPECT_EQ(shoot->axis(), glm::vec2(0.0f, -1.0f)) << "down before any aim";
  // Nothing is checked here; the frame only sets the last aim to the right, which the trigger then
  // repeats with the pad stick at rest.
  Frame({{}, {}, {1.0f, 0.0f}});
  Frame({{}, {}, {0.0f, 0.0f}, 1.0f});
  EXPECT_EQ(shoot->axis(), glm::vec2(1.0f, 0.0f)) << "the pad's trigger fires along the last aim";
  // The mouse is 300 px left of the centre (960, 540), so the aim is (-300, 0) normalized, and it
  // replaces the remembered aim to the right.
  Frame({{KeyCode::Mouse0}, {}, {}, 0.0f, glm::vec2(960.0f - 300.0f, 540.0f)});
  EXPECT_EQ(shoot->axis(), glm::vec2(-1.0f, 0.0f));
  Frame({});
  EXPECT_EQ(shoot->axis(), glm::vec2(0.0f)) << "released fire stops the stick";
  auto mouse = Finger(*shoot, {100.0f, 0.0f}, 0);
  shoot->OnPointerDown(mouse);
  EXPECT_EQ(shoot->touches(), 0) << "the mouse never drags a stick";
  EXPECT_EQ(shoot->axis(), glm::vec2(0.0f));
}

TEST_F(StickTest, TwoFingersCountOnceAndDisablingForgetsThemSoALateReleaseChangesNothing) {
  auto first = Finger(*move, {0.0f, 100.0f}, 1);
  auto second = Finger(*move, {100.0f, 0.0f}, 2);
  move->OnPointerDown(first);
  move->OnPointerDown(second);
  EXPECT_EQ(move->axis(), glm::vec2(0.0f, 1.0f)) << "the second press is ignored";
  // The second finger was ignored for the direction but still counted, so lifting the first leaves
  // one touch and the axis stands.
  move->OnPointerUp(first);
  EXPECT_EQ(move->axis(), glm::vec2(0.0f, 1.0f)) << "a finger remains";
  // Deactivating clears both the axis and the touch count. The second finger's release arrives
  // after that and must not take the count below zero.
  move->gameObject().SetActive(false);
  EXPECT_EQ(move->axis(), glm::vec2(0.0f));
  EXPECT_EQ(move->touches(), 0);
  move->gameObject().SetActive(true);
  move->OnPointerUp(second);
  EXPECT_EQ(move->touches(), 0);
  Frame({});
  EXPECT_EQ(move->axis(), glm::vec2(0.0f));
}

// The keyboard-and-mouse controller: keys and the pad drive it the same way, whatever device.
TEST_F(StickTest, StandaloneControllerNormalizesAxesAimsAtTheMouseWhileFiringAndHonoursItsSwitches) {
  auto* object = Engine::GameObject::Create("Standalone");
  object->SetActive(false);  // woken once its axes are named
  auto* standalone = object->AddComponent<Game::Input::StandaloneInputController>();
  standalone->m_horizontalAxis = "Horizontal";
  standalone->m_verticalAxis = "Vertical";
  standalone->m_horizontalAxis2 = "Horizontal2Android";
  standalone->m_verticalAxis2 = "Vertical2Android";
  standalone->m_fireAxis = "Fire";
  object->SetActive(true);
  const float d = 1.0f / std::sqrt(2.0f);
  struct Case {
    const char* label;
    bool moveActive;
    bool shootActive;
    Devices devices;
    glm::vec2 move;
    glm::vec2 shoot;
  };
  // For the mouse case the pointer is 50 px above the screen's centre, which gives (0, 1). The
  // case after it holds Space with the mouse still there, and the aim key L decides the direction.
  const Case cases[] = {
      {"keys", true, true, {{KeyCode::D, KeyCode::W, KeyCode::K}}, {d, d}, {0.0f, -1.0f}},
      {"pad", true, true, {{}, {0.3f, 0.0f}, {-0.6f, 0.0f}}, {1.0f, 0.0f}, {-1.0f, 0.0f}},
      {"mouse while firing",
       true,
       true,
       {{KeyCode::Mouse0}, {}, {}, 0.0f, glm::vec2(960.0f, 540.0f + 50.0f)},
       {0.0f, 0.0f},
       {0.0f, 1.0f}},
      {"aim keys ignore the shooting switch",
       true,
       false,
       {{KeyCode::L, KeyCode::Space}},
       {0.0f, 0.0f},
       {1.0f, 0.0f}},
      {"movement off", false, true, {{KeyCode::D}}, {0.0f, 0.0f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    standalone->SetMovementActive(c.moveActive);
    standalone->SetShootingActive(c.shootActive);
    Frame(c.devices);
    // Frame updates the two on-screen sticks only, so the controller is updated by hand, after the
    // engine axes are in place.
    standalone->Update();
    ExpectAxis(standalone->moveAxis(), c.move, c.label);
    ExpectAxis(standalone->shootAxis(), c.shoot, c.label);
  }
  standalone->SetMovementActive(true);
  Frame({{KeyCode::D, KeyCode::L}});
  standalone->Update();
  // Both axes are non-zero at this point, and no Update follows, so the deactivation itself has to
  // clear them.
  object->SetActive(false);
  EXPECT_EQ(standalone->moveAxis(), glm::vec2(0.0f));
  EXPECT_EQ(standalone->shootAxis(), glm::vec2(0.0f));
}

}  // namespace
