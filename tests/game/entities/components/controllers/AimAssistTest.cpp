// Aim assist: situations of targets and walls around a fighter and the aim that comes out, in a real
// physics world; and the device rule (a finger or a pad's stick is assisted by its own strength, the
// keyboard and the mouse never).
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../../weapons/WeaponTestSupport.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "game/core/PlayOptions.h"
#include "game/entities/components/controllers/AimAssist.h"
#include "game/entities/components/controllers/LocalPlayerController.h"

namespace {

using Game::Entities::Components::Controllers::AimAssist;
using Strength = AimAssist::Strength;

// Places targets and walls around a fighter at the origin and compares the angle of the assisted
// aim with one worked out by hand. Polar turns an angle, counter-clockwise from +x, into a
// position or a unit aim, and Degrees turns the result back. The table test passes a strength
// straight to AimAssist, while the device test goes through input state, preferences and
// LocalPlayerController. Bodies are placed first and a tick follows before the aim is read.
glm::vec2 Polar(float degrees, float distance) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians) * distance, std::sin(radians) * distance};
}
// The result lies between -180 and 180, so expected angles must be written in that range too.
float Degrees(glm::vec2 v) {
  return glm::degrees(std::atan2(v.y, v.x));
}

class AimAssistTest : public WeaponTest::WeaponFixture {
 protected:
  void SetUp() override {
    WeaponFixture::SetUp();
    shooter_ = &Fighter({0.0f, 0.0f});
    // The weapon has to be in hand before its range is read on the next line.
    Hold(*shooter_, WeaponId::Pistol);
    range_ = shooter_->weapon()->range();
  }
  Player* shooter_ = nullptr;
  float range_ = 0.0f;
};

enum class Kind { Bug, Bot, DeadBot };
// A target's place is given in polar form, seen from the shooter at the origin.
struct Placed {
  Kind kind;
  float degrees;
  float distance;  // negative: this far beyond the weapon's range
};
struct WallBox {
  glm::vec2 centre;
  glm::vec2 size;
};
// One row of the table; the angles are absolute directions, not offsets from the aim.
struct Situation {
  const char* what;
  Strength strength;
  float aimDegrees;
  std::vector<Placed> targets;
  std::vector<WallBox> walls;
  std::optional<float> expectedDegrees;  // none: the aim comes out unchanged
};

// The expected angle is the aim plus the pull's share of the offset: 6 degrees off gives 6 × 0.4 =
// 2.4 at low and 6 × 0.7 = 4.2 at medium. The cone is measured to each side of the aim, so at low
// a target 8 degrees off still pulls and one at 12 does not. Across the half turn, from 178 to
// -176 is 6 degrees, giving 180.4, which is written as -179.6.
TEST_F(AimAssistTest, PullsTowardsTheNearestVisibleTargetInsideTheCone) {
  // Low: a 10 degree cone, 40 % of the way; medium: 15 degrees, 70 %.
  const WallBox wallAhead{{2.0f, 0.0f}, {0.2f, 3.0f}};
  const std::vector<Situation> situations = {
      {"strength off", Strength::Off, 0, {{Kind::Bug, 6, 4}}, {}, std::nullopt},
      {"low, a bug 6 degrees off", Strength::Low, 0, {{Kind::Bug, 6, 4}}, {}, 2.4f},
      {"medium, the same bug", Strength::Medium, 0, {{Kind::Bug, 6, 4}}, {}, 4.2f},
      {"a bot to the right", Strength::Low, 0, {{Kind::Bot, -5, 3}}, {}, -2.0f},
      {"low, 12 degrees is outside its cone", Strength::Low, 0, {{Kind::Bug, 12, 4}}, {}, std::nullopt},
      {"medium, 12 degrees is inside its cone", Strength::Medium, 0, {{Kind::Bug, 12, 4}}, {}, 8.4f},
      {"never through a wall", Strength::Medium, 0, {{Kind::Bug, 3, 4}}, {wallAhead}, std::nullopt},
      {"the nearest is walled off: the visible one beyond",
       Strength::Low,
       0,
       {{Kind::Bug, 2, 3}, {Kind::Bot, -8, 1.5f}},
       {{{2.4f, 0.3f}, {0.2f, 1.0f}}},
       -3.2f},
      {"two visible: the nearer wins over the better aimed",
       Strength::Low,
       0,
       {{Kind::Bug, 1, 5}, {Kind::Bug, -8, 2}},
       {},
       -3.2f},
      {"a dead fighter is no target", Strength::Medium, 0, {{Kind::DeadBot, 4, 3}}, {}, std::nullopt},
      {"beyond the weapon's range", Strength::Medium, 0, {{Kind::Bug, 3, -1}}, {}, std::nullopt},
      {"behind the shooter", Strength::Medium, 0, {{Kind::Bug, 180, 2}}, {}, std::nullopt},
      {"aiming up, a bug left of up", Strength::Medium, 90, {{Kind::Bug, 100, 3}}, {}, 97.0f},
      {"across the half turn", Strength::Low, 178, {{Kind::Bug, -176, 3}}, {}, -179.6f},
  };
  for (const Situation& situation : situations) {
    SCOPED_TRACE(situation.what);
    std::vector<Engine::GameObject*> placed;
    for (const Placed& target : situation.targets) {
      // Subtracting a negative distance adds it: -1 puts the target one unit past the range,
      // whatever range the weapon has.
      const float distance = target.distance < 0.0f ? range_ - target.distance : target.distance;
      const glm::vec2 position = Polar(target.degrees, distance);
      if (target.kind == Kind::Bug) {
        placed.push_back(&Bug(position, 10).gameObject());
        continue;
      }
      Player& bot = Fighter(position, true);
      if (target.kind == Kind::DeadBot) bot.TakeDamages(100000);
      placed.push_back(&bot.gameObject());
    }
    for (const WallBox& wall : situation.walls) placed.push_back(&Wall(wall.centre, wall.size));
    Tick(1.0f / 60.0f);

    const glm::vec2 aim = Polar(situation.aimDegrees, 1.0f);
    const glm::vec2 assisted = AimAssist::ForFighter(*shooter_, aim, situation.strength);
    // The aim goes in with length 1 and must come out so: assistance turns it without scaling it.
    EXPECT_NEAR(std::hypot(assisted.x, assisted.y), 1.0f, 1e-5f);
    // This is a plain difference of angles with no wrap at the half turn, so 180.4 in the table
    // would fail where -179.6 passes.
    EXPECT_NEAR(Degrees(assisted), situation.expectedDegrees.value_or(situation.aimDegrees), 0.05f);
    // One shooter and one world serve the whole table, so targets and walls must be gone before
    // the next row; a leftover bug could pull its aim.
    for (Engine::GameObject* object : placed) Engine::Destroy(object);
    Tick(1.0f / 60.0f);
  }
}

TEST_F(AimAssistTest, ZeroAimStaysZero) {
  // A bug within reach gives the assist something to pull towards. The exact comparison below also
  // fails on NaN, which normalising a zero vector could produce.
  Bug({3.0f, 0.0f}, 10);
  Tick(1.0f / 60.0f);
  EXPECT_EQ(AimAssist::ForFighter(*shooter_, {0.0f, 0.0f}, Strength::Medium), glm::vec2(0.0f, 0.0f));
}

// The shooter aims with the named aim axes, as a scene without an input manager does; the device the
// player last used picks the strength.
TEST_F(AimAssistTest, TheDeviceThatAimsPicksTheStrengthAndTheKeyboardGetsNone) {
  Engine::InputState& input = Engine::InputState::Get();
  const std::string axes = Engine::AssetDatabase::Get().Resolve("input/axes.json").string();
  input.SetAxes(Engine::InputAxis::ParseList(Engine::SceneLoader::ReadDocument(axes), axes));
  // The id 1 must match the one used in the SetControllerAxis calls below.
  input.AddController(1, "Pad");
  Engine::Preferences& preferences = Game::GameManager::preferences();
  preferences.SetInt(Game::PlayOptions::kAimAssistControllerKey, 2);  // medium; touch keeps its low default
  auto* controller =
      shooter_->gameObject().AddComponent<Game::Entities::Components::Controllers::LocalPlayerController>();
  // The same place as the table's first bug, so the known answers apply: 4.2 at medium and 2.4 at
  // low.
  Bug(Polar(6.0f, 4.0f), 1000);
  // Runs one whole frame in order: open the input frame, feed the events, update the axes from
  // them, then tick so that the controller reads the new values. Input state carries over between
  // calls, so a key set in one frame is still down in the next.
  const auto frame = [&](const std::function<void(Engine::InputState&)>& events) {
    input.BeginFrame();
    events(input);
    input.UpdateAxes(1.0f / 60.0f);
    Tick(1.0f / 60.0f);
    return Degrees(controller->shootAxis());
  };
  EXPECT_NEAR(
      frame([](Engine::InputState& s) { s.SetControllerAxis(1, Engine::ControllerAxis::RightX, 1.0f); }),
      4.2f, 0.05f);
  // The stick is released in the same frame, so the L key alone gives the aim. It points at 0
  // degrees and the bug does not move it.
  EXPECT_NEAR(frame([](Engine::InputState& s) {
                s.SetControllerAxis(1, Engine::ControllerAxis::RightX, 0.0f);
                s.SetKey(Engine::KeyCode::L, true);
              }),
              0.0f, 1e-4f);
  // L is still held and keeps supplying the aim; the touch only changes which device was used
  // last, and with it the strength.
  EXPECT_NEAR(frame([](Engine::InputState& s) {
                s.SetTouch(1, Engine::TouchPhase::Began, {10.0f, 10.0f});
              }),
              2.4f, 0.05f);
  // With touch still the last device and no new event, only the preference differs, so the
  // controller must pick up a changed setting while it runs.
  preferences.SetInt(Game::PlayOptions::kAimAssistTouchKey, 0);
  EXPECT_NEAR(frame([](Engine::InputState&) {}), 0.0f, 1e-4f);
}

}  // namespace
