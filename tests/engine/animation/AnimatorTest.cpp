/*
 * Runs the Animator against small clip and controller files written to a temporary directory. The
 * fixture builds one object holding a Puppet and an Animator, and each test steps time by hand
 * with Advance or Update, then reads the state name, the puppet's fields or its event log.
 * Expected numbers follow from the JSON in SetUp, so a change to a key, event time or transition
 * there affects several tests.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/LoadError.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "tests/support/EngineReset.h"

namespace AnimationTest {

// What clips drive in these tests: a numeric field, a colour and an event counter.
class Puppet : public Engine::Behaviour {
 public:
  float m_tileIdx = 0.0f;
  // An int on purpose: the Jump clip drives it with a curve, so writing to a field that is not a
  // float is covered too.
  int m_fusionMode = 0;
  Engine::Color m_tint;
  std::string m_frame;
  int steps = 0;
  std::vector<std::pair<int, int>> stepLog;  // (argument, frame index of the animator call)
  int afterWrite = 0;

  void Step(int argument) {
    ++steps;
    // steps is raised first, so the second number is the running count of calls and the first
    // logged pair carries 1.
    stepLog.emplace_back(argument, steps);
  }
  void OnDidApplyAnimationProperties() { ++afterWrite; }

  // Clips find fields and event functions by these quoted names, so they must match the JSON in
  // SetUp.
  static void Describe(Engine::TypeBuilder<Puppet>& type) {
    type.field("m_tileIdx", &Puppet::m_tileIdx)
        .field("m_fusionMode", &Puppet::m_fusionMode)
        .field("m_tint", &Puppet::m_tint)
        .field("m_frame", &Puppet::m_frame)
        .message("Step", &Puppet::Step)
        .message("OnDidApplyAnimationProperties", &Puppet::OnDidApplyAnimationProperties);
  }
};
ENGINE_REGISTER_TYPE(Puppet, Engine::Behaviour);

}  // namespace AnimationTest

namespace {

using AnimationTest::Puppet;
using Engine::Animator;
using Engine::AnimatorController;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root = std::filesystem::temp_directory_path() / ("quillmoor_anim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "anim");
    // The root must be set before the controller is loaded below, since its path and the clip
    // paths are relative.
    Engine::AssetDatabase::Get().setRoot(root);
    // Idle lasts one second and loops: m_tileIdx runs from 0 to 4, x from 0 to 2, the tint from
    // white to black, and the four frames last 0.25 s each.
    Write("anim/Idle.json", R"({"length": 1, "loop": true,
      "curves": [{"component": "Puppet", "field": "m_tileIdx", "keys": [[0, 0], [1, 4]]},
                 {"component": "Transform", "field": "position.x", "keys": [[0, 0], [1, 2]]}],
      "colors": [{"component": "Puppet", "field": "m_tint", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 1]]]}],
      "discrete": [{"component": "Puppet", "field": "m_frame", "frames": ["a", "b", "c", "d"]}],
      "frameRate": 4,
      "events": [{"time": 0, "function": "Step", "argument": 0}, {"time": 0.25, "function": "Step", "argument": 1}]})");
    // The constant curve holds 3 until 0.25 s, then 5. No component has NobodyHasThis, so playing
    // past 0.1 s also covers an event without a receiver.
    Write("anim/Jump.json", R"({"length": 0.5, "loop": false,
      "curves": [{"component": "Puppet", "field": "m_fusionMode", "interpolation": "constant", "keys": [[0, 3], [0.25, 5]]}],
      "events": [{"time": 0.5, "function": "Step", "argument": 9}, {"time": 0.1, "function": "NobodyHasThis"}]})");
    // Hurt and Boss have no clip, so states without one are covered as well. Grounded starts true,
    // which lets the Jump trigger work alone, and Hurt is left only when Level is above 0.
    Write("Puppet.controller.json", R"({
      "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"},
                     {"name": "Grounded", "type": "Bool", "default": true}, {"name": "Level", "type": "Int"},
                     {"name": "MoveSpeed", "type": "Float", "default": 1}],
      "defaultState": "Idle",
      "states": [{"name": "Idle", "clip": "anim/Idle.json", "speedParameter": "MoveSpeed"},
                 {"name": "Jump", "clip": "anim/Jump.json"}, {"name": "Hurt"}, {"name": "Boss"}],
      "transitions": [
        {"from": "Any", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]},
        {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}, {"parameter": "Grounded", "mode": "If"}]},
        {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1},
        {"from": "Idle", "to": "Boss", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 3},
                                                     {"parameter": "MoveSpeed", "mode": "Less", "threshold": 0.5}]},
        {"from": "Hurt", "to": "Idle", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 0}]}]})");
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("AnimatorTest", -1));
    object = Engine::GameObject::Create("Puppet");
    puppet = object->AddComponent<Puppet>();
    animator = object->AddComponent<Animator>();
    animator->setController(Engine::AssetDatabase::Get().Load<AnimatorController>("Puppet.controller.json"));
  }
  void TearDown() override {
    TestSupport::ResetEngine();  // the objects go before their asset files
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before anything loads it. The directory must already exist.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  std::filesystem::path root;
  // Plain pointers to objects the engine holds; they must not be used after ResetEngine.
  Engine::GameObject* object = nullptr;
  Puppet* puppet = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  animator->SetTrigger("Jump");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  // GetBool on a trigger tells whether it is still waiting; false means the transition used it up.
  EXPECT_FALSE(animator->GetBool("Jump"));
  // A trigger set and reset before the animator runs never fires.
  animator->Play("Idle");
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // A trigger waits while another condition fails, and is taken once it holds.
  animator->SetBool("Grounded", false);
  animator->SetTrigger("Jump");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // The failed Grounded condition must not use up the trigger, or the jump below could not happen.
  EXPECT_TRUE(animator->GetBool("Jump"));
  animator->SetBool("Grounded", true);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
}

// Jump's exit time of 1 means one full clip length, which is 0.5 s here.
TEST_F(AnimatorTest, ExitTimeReturnsAfterTheClipEnds) {
  animator->Play("Jump");
  animator->Advance(0.0f);
  animator->Advance(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_EQ(puppet->m_fusionMode, 5);  // constant key at 0.25
  animator->Advance(0.15f);
  EXPECT_EQ(animator->currentStateName(), "Jump");  // 0.45 of 0.5
  // Reaches 0.55 s, past the end of the clip.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // The last entry being 9 also means that Idle's own event at time 0 has not run within this same
  // call.
  EXPECT_EQ(puppet->stepLog.back().first, 9);  // the end event fired before leaving
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotItself) {
  // Hurt is left out as the target itself. Boss has no outgoing transition of its own, so only the
  // "Any" one can leave it.
  for (const char* state : {"Idle", "Jump", "Boss"}) {
    animator->Play(state);
    animator->SetTrigger("Hit");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Hurt") << "from " << state;
  }
  animator->SetTrigger("Hit");
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Hurt");
  EXPECT_TRUE(animator->GetBool("Hit"));  // not consumed: Hurt does not go to itself
}

TEST_F(AnimatorTest, ConditionsOnIntsAndFloats) {
  struct Case {
    int level;
    float speed;
    const char* expected;
  };
  // The first case meets both conditions. In the second, 0.5 is not less than 0.5; in the others
  // the level is not exactly 3, although the speed is low enough.
  for (const Case& c :
       {Case{3, 0.4f, "Boss"}, Case{3, 0.5f, "Idle"}, Case{2, 0.1f, "Idle"}, Case{4, 0.1f, "Idle"}}) {
    // Needed for each case, because the first one ends in Boss.
    animator->Play("Idle");
    animator->SetInteger("Level", c.level);
    animator->SetFloat("MoveSpeed", c.speed);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), c.expected) << "level " << c.level << " speed " << c.speed;
  }
  animator->Play("Hurt");
  animator->SetInteger("Level", 0);
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Hurt");  // Greater 0 fails at 0
  animator->SetInteger("Level", 1);
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

// One long step has to replay every loop it crosses instead of jumping to the final time.
TEST_F(AnimatorTest, EventsFireOncePerLoopEvenInOneLongFrame) {
  animator->Advance(3.5f);  // loops 0..3: events at 0 (entry), 0.25, 1, 1.25, 2, 2.25, 3, 3.25
  EXPECT_EQ(puppet->steps, 8);
  int quarterEvents = 0;
  for (const auto& [argument, index] : puppet->stepLog) quarterEvents += argument == 1 ? 1 : 0;
  // Events with argument 1 sit at 0.25 s, so four loops give four of them and the other four calls
  // come from time 0.
  EXPECT_EQ(quarterEvents, 4);
  animator->Advance(0.2f);  // 3.5 .. 3.7: nothing
  EXPECT_EQ(puppet->steps, 8);
  animator->Advance(0.3f);  // 3.7 .. 4.0: the next loop's event at time 0
  EXPECT_EQ(puppet->steps, 9);
}

// The state's parameter and the animator's own speed multiply: 0.25 s at 2 gives 0.5, then 0.25 s
// at 2 * 0.5 adds 0.25 for 0.75.
TEST_F(AnimatorTest, SpeedParameterScalesTheStateClock) {
  animator->SetFloat("MoveSpeed", 2.0f);
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
  animator->setSpeed(0.5f);
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, ClipsWriteFieldsTransformColoursAndFramesThenCallTheHook) {
  // Starts at a value the curve never produces, so the check below proves that the callback ran
  // and saw the new field value.
  float seenByHook = -1.0f;
  auto token = animator->onValuesWritten.Subscribe([&](Animator&) { seenByHook = puppet->m_tileIdx; });
  // Half of the one-second clip, so each interpolated value is the midpoint of its two keys: 2 of
  // 4, 1 of 2 and 0.5 red.
  animator->Advance(0.5f);
  EXPECT_NEAR(puppet->m_tileIdx, 2.0f, 1e-4f);
  EXPECT_NEAR(object->transform().localPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(puppet->m_tint.r, 0.5f, 1e-4f);
  EXPECT_EQ(puppet->m_frame, "c");  // frame 2 of 4 per second
  EXPECT_NEAR(seenByHook, 2.0f, 1e-4f);
  // Once for the whole step, not once per written field.
  EXPECT_EQ(puppet->afterWrite, 1);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsPaused) {
  Engine::Time::Reset();
  Engine::Time::State& clock = Engine::Time::state();
  // Imitates a paused frame: no scaled time passes, but 0.25 s of real time does. The first Update
  // must stand still and the unscaled one must move.
  clock.timeScale = 0.0f;
  clock.deltaTime = 0.0f;
  clock.unscaledDeltaTime = 0.25f;
  animator->Update();
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
  animator->setUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  animator->Update();
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
  // The clock is shared state, so it is reset to keep the pause out of later tests.
  Engine::Time::Reset();
}

TEST_F(AnimatorTest, BadControllerFilesFailNamingFileAndName) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each entry breaks one thing: an unknown condition parameter, an unknown target state, an "If"
  // test on a float, a clip file that does not exist, and an unknown speed parameter.
  const Case cases[] = {
      {R"({"parameters": [], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Missing"}]}]})",
       "Missing"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere"}]})", "Nowhere"},
      {R"({"parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]})",
       "F"},
      {R"({"states": [{"name": "A", "clip": "anim/Gone.json"}]})", "Gone.json"},
      {R"({"states": [{"name": "A", "speedParameter": "Fast"}]})", "Fast"},
  };
  for (const Case& c : cases) {
    Write("Bad.json", c.text);
    try {
      (void)AnimatorController::Load(root / "Bad.json");
      // Records the failure without ending the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const Engine::LoadError& error) {
      // The message has to name both the file and the faulty entry, so that a content author can
      // find the mistake.
      EXPECT_NE(std::string(error.what()).find("Bad.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
  // Puppet describes no m_nothing, and the clip must be refused on loading, before any object
  // plays it.
  Write("BadClip.json", R"({"curves": [{"component": "Puppet", "field": "m_nothing", "keys": [[0, 1]]}]})");
  EXPECT_THROW((void)Engine::AnimationClip::Load(root / "BadClip.json"), Engine::LoadError);
}

}  // namespace
