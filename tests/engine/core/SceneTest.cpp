// Scene loading (asynchronous, single and additive, kept objects), templates, messages and bad input.
#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using Engine::GameObject;
using Engine::SceneManager;
using Strings = std::vector<std::string>;

// Gives its tests three documents: Two is a scene with a parent and a child, Pair is a template of
// two parts, and Loop is a template that places itself.
class Scenes : public EngineFixture {
 protected:
  void SetUp() override {
    // First refers to id 2 before that object appears in the file, so references can be resolved
    // only once all objects of the document exist.
    assets.Write("scenes/Two.json", R"({"objects": [
      {"id": 1, "name": "First", "components": [{"type": "Recorder", "fields": {"m_label": "first", "m_other": {"ref": 2}}}]},
      {"id": 2, "name": "Second", "parent": 1, "tag": "Player", "layer": "Player", "position": [1, 2],
       "components": [{"type": "Recorder", "fields": {"m_label": "second"}}]}
    ]})");
    assets.Write("templates/Pair.json", R"({"objects": [
      {"id": 10, "name": "Body", "components": [{"type": "Recorder", "fields": {"m_label": "body", "m_other": {"ref": 11}}}]},
      {"id": 11, "name": "Arm", "parent": 10, "position": [0.5, 0], "components": [{"type": "Recorder", "fields": {"m_label": "arm"}}]}
    ]})");
    assets.Write("templates/Loop.json",
                 R"({"objects": [{"name": "Again", "template": "templates/Loop.json"}]})");
    // The base setup comes last, so the files are in place before it runs.
    EngineFixture::SetUp();
  }
  // An unknown name gives null, so tests can also use this to check that an object is absent.
  static Recorder* FindRecorder(const std::string& name) {
    GameObject* object = Engine::World::Get().Find(name);
    return object ? object->GetComponent<Recorder>() : nullptr;
  }
};

TEST_F(Scenes, LoadCompletesOnALaterFrameAndAwakesInFileOrder) {
  auto operation = SceneManager::LoadSceneAsync("Two");
  // The call only queues the load: nothing of the scene exists until a frame has run.
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(FindRecorder("First"), nullptr);
  Frames(1);
  ASSERT_TRUE(operation->succeeded());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
  // Awake and OnEnable come as a pair for each object before the next one is touched. Start waits
  // until all objects are awake, and Update follows all the Starts, all within the one frame.
  EXPECT_EQ(Calls(), (Strings{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable",
                              "first:Start", "second:Start", "first:Update", "second:Update"}));
  Recorder* first = FindRecorder("First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_other->name(), "Second");
  EXPECT_TRUE(first->m_other->CompareTag("Player"));
  // The file gives the layer by name, while the object holds its number.
  EXPECT_EQ(first->m_other->layer(), 2);
  EXPECT_EQ(first->m_other->transform().position(), glm::vec2(1, 2));
}

TEST_F(Scenes, SingleLoadReplacesOpenScenesButKeepsObjectsMarkedToSurvive) {
  Recorder* kept = MakeRecorder("kept");
  Recorder* dropped = MakeRecorder("dropped");
  Engine::DontDestroyOnLoad(&kept->gameObject());
  // A Ref turns false once its object is destroyed, so these can be asked after the load. The raw
  // pointer to the dropped recorder must not be used by then.
  Engine::Ref<Recorder> keptRef = kept, droppedRef = dropped;
  SceneManager::LoadSceneAsync("Two");
  Frames(1);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  // The old scene is destroyed before the new one wakes up.
  const auto calls = Calls();
  const auto destroyed = std::find(calls.begin(), calls.end(), "dropped:OnDestroy");
  const auto awoken = std::find(calls.begin(), calls.end(), "first:Awake");
  EXPECT_LT(destroyed, awoken);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadByNameDestroysOnlyThatScene) {
  Recorder* before = MakeRecorder("before");
  Engine::Ref<Recorder> beforeRef = before;
  SceneManager::LoadSceneAsync("Two", Engine::LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Empty");
  ASSERT_NE(SceneManager::GetSceneByName("Two"), nullptr);

  GameObject* moved = Engine::World::Get().Find("First");
  // The move comes before the unload is asked for, so First and its child already belong to Empty
  // when Two goes away.
  SceneManager::MoveGameObjectToScene(moved, SceneManager::GetSceneByName("Empty"));
  auto unload = SceneManager::UnloadSceneAsync("Two");
  Frames(1);
  EXPECT_TRUE(unload->succeeded());
  EXPECT_EQ(SceneManager::GetSceneByName("Two"), nullptr);
  EXPECT_TRUE(beforeRef);
  EXPECT_NE(FindRecorder("Second"), nullptr) << "the moved root took its children along";
}

TEST_F(Scenes, AFailedLoadLeavesTheOpenScenesAlone) {
  // Nope is not a registered component type, so the document parses as JSON but cannot be built.
  assets.Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  Recorder* stay = MakeRecorder("stay");
  Engine::Ref<Recorder> ref = stay;
  auto operation = SceneManager::LoadSceneAsync("Broken");
  Frames(1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(operation->succeeded());
  // The failure is reported through the operation, and its text has to name the type at fault.
  EXPECT_NE(operation->error().find("Nope"), std::string::npos);
  EXPECT_TRUE(ref);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Empty");
  // A load by index is queued in the same way and is not done at once; the frame after it lets the
  // request be handled before the test ends.
  EXPECT_EQ(SceneManager::LoadSceneAsync(99)->isDone(), false);
  Frames(1);
}

TEST_F(Scenes, TemplateCopiesPointAtTheirOwnParts) {
  auto original = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/Pair.json");
  GameObject* holder = GameObject::Create("holder");
  // The parent is put far from the origin so that world and local positions of the copy cannot be
  // mistaken for each other.
  holder->transform().setPosition({100, 0});
  GameObject* a = Engine::Instantiate(*original, &holder->transform(), {3, 4});
  GameObject* b = Engine::Instantiate(*original, nullptr, {-1, 0});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->transform().parent(), &holder->transform());
  // The position passed to Instantiate is a world position: under a parent at (100, 0) the copy
  // stands at (3, 4), not at (103, 4).
  EXPECT_EQ(a->transform().position(), glm::vec2(3, 4));
  const Recorder* bodyA = a->GetComponent<Recorder>();
  const Recorder* bodyB = b->GetComponent<Recorder>();
  // In the file m_other is the id 11. Each copy has to turn it into its own arm, not into the arm
  // of the template or of the other copy.
  EXPECT_EQ(bodyA->m_other.get(), &a->transform().GetChild(0).gameObject());
  EXPECT_EQ(bodyB->m_other.get(), &b->transform().GetChild(0).gameObject());
  // The arm's local (0.5, 0) is added to its body's (3, 4), which gives (3.5, 4).
  EXPECT_EQ(bodyA->m_other->transform().position(), glm::vec2(3.5f, 4));
  // Both copies are awake when Instantiate returns; there is no Start in the list because no frame
  // has run.
  EXPECT_EQ(Calls(), (Strings{"body:Awake", "body:OnEnable", "arm:Awake", "arm:OnEnable", "body:Awake",
                              "body:OnEnable", "arm:Awake", "arm:OnEnable"}));
}

TEST_F(Scenes, SceneEntriesCanPlaceTemplatesWithOverrides) {
  assets.Write("scenes/WithTemplate.json", R"({"objects": [
    {"id": 1, "name": "Placed", "template": "templates/Pair.json", "position": [5, 5],
     "overrides": {"Recorder": {"m_count": 9}}}]})");
  SceneManager::LoadSceneAsync("WithTemplate");
  Frames(1);
  // The entry's own name replaces the template's "Body", so the object is found as "Placed".
  Recorder* placed = FindRecorder("Placed");
  ASSERT_NE(placed, nullptr);
  // An override changes just the field it names: m_count becomes 9 while m_label keeps the
  // template's value.
  EXPECT_EQ(placed->m_count, 9);
  EXPECT_EQ(placed->m_label, "body");
  EXPECT_EQ(placed->transform().position(), glm::vec2(5, 5));
}

TEST_F(Scenes, TemplateCopiesShareNoValuesAndFollowAClearedAssetCache) {
  // Outer places Pair as a child, and its m_other names that entry by id, so the reference has to
  // end at the root of the nested copy.
  assets.Write("templates/Outer.json", R"({"objects": [
    {"id": 1, "name": "Outer", "components": [{"type": "Recorder", "fields": {"m_label": "outer", "m_count": 2, "m_other": {"ref": 2}}}]},
    {"id": 2, "name": "Inner", "parent": 1, "template": "templates/Pair.json"}]})");
  auto original = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/Outer.json");
  GameObject* first = Engine::Instantiate(*original);
  auto* outer = first->GetComponent<Recorder>();
  // Changes the first copy only. If copies shared storage with the template or with each other,
  // the second would show these values.
  outer->m_label = "changed";
  outer->m_count = 7;
  GameObject* second = Engine::Instantiate(*original);
  const auto* fresh = second->GetComponent<Recorder>();
  EXPECT_EQ(fresh->m_label, "outer");
  EXPECT_EQ(fresh->m_count, 2);
  ASSERT_EQ(fresh->m_other.get(), &second->transform().GetChild(0).gameObject());
  // One level deeper, the nested body must point at the arm made along with it, so the ids of Pair
  // are resolved apart from those of Outer.
  EXPECT_EQ(fresh->m_other->GetComponent<Recorder>()->m_other.get(),
            &fresh->m_other->transform().GetChild(0).gameObject());

  // A template kept across a cleared cache reads the assets it places again.
  assets.Write(
      "templates/Pair.json",
      R"({"objects": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"m_label": "new body"}}]}]})");
  Engine::AssetDatabase::Get().ClearCache();
  // Outer itself is not loaded again: the same template object is used, and only the Pair it
  // places is looked up anew, which brings in the new label.
  GameObject* third = Engine::Instantiate(*original);
  EXPECT_EQ(third->transform().GetChild(0).gameObject().GetComponent<Recorder>()->m_label, "new body");
}

TEST_F(Scenes, ATemplateThatContainsItselfFailsAndLeavesNothingBehind) {
  // Counted before anything is loaded, so objects left behind at any depth of the nesting would
  // show up at the end.
  const std::size_t objectsBefore = Engine::ObjectTable::liveCount();
  // Loading stands outside the try because it must succeed: the loop shows only when Instantiate
  // follows the template into itself until the depth limit is reached.
  auto loop = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/Loop.json");
  try {
    (void)Engine::Instantiate(*loop);
    FAIL() << "a template that contains itself must fail";
  } catch (const Engine::LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("nest too deeply"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Engine::ObjectTable::liveCount(), objectsBefore);
}

// One faulty document and a piece of the message it has to produce.
struct BadCase {
  const char* document;
  const char* expected;  // part of the error message
};

// Built on Scenes so that the documents can place templates/Pair.json, which its setup writes.
class BadInput : public Scenes, public ::testing::WithParamInterface<BadCase> {};

// Calls the loader directly instead of queuing a scene load, so the LoadError reaches the test as
// an exception.
TEST_P(BadInput, FailsWithOneMessageAndLeavesNothingBehind) {
  const std::size_t objectsBefore = Engine::ObjectTable::liveCount();
  assets.Write("scenes/bad.json", GetParam().document);
  const std::string file = (assets.root() / "scenes/bad.json").string();
  Engine::Scene* scene = SceneManager::GetActiveScene();
  try {
    // Read as the scene manager reads a scene file, so malformed text reaches the loader too.
    (void)Engine::SceneLoader::Build(Engine::SceneLoader::ReadDocument(file), file, *scene, nullptr);
    FAIL() << "expected a load error";
  } catch (const Engine::LoadError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
    // The message must name the file as well as the fault, or the author of a scene could not tell
    // where to look.
    EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
  }
  // Some documents are good up to their last field, as the one with m_speed is, so whatever was
  // built before the fault was met has to be gone again.
  EXPECT_EQ(Engine::ObjectTable::liveCount(), objectsBefore);
  EXPECT_TRUE(Log().empty()) << "nothing was awoken";
}

// Each row breaks one rule. A cycle is tried with an object that is its own parent and with two
// that name each other, and a missing id both in a component's fields and in a template's
// overrides. Values are not converted to fit: "x" is no whole number, and true is no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadCase{R"({"objects": [ {"name": "A", )", "not valid JSON"},
        BadCase{R"({"things": []})", "expected a document"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Missing"}]}]})",
                "unknown component type"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"m_nope": 1}}]}]})",
            "field \"m_nope\""},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"m_count": "x"}}]}]})",
            "object \"A\", component \"Recorder\", field \"m_count\": expected a whole number"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"m_other": {"ref": 5}}}]}]})",
            "missing object id 5"},
        BadCase{R"({"objects": [{"name": "A", "template": "templates/None.json"}]})", "not found"},
        BadCase{R"({"objects": [{"name": "A", "template": "../secret.json"}]})", "not a path inside"},
        BadCase{
            R"({"objects": [{"id": 1, "name": "A", "template": "templates/Pair.json", "overrides": {"Recorder": {"m_other": {"ref": 3}}}}]})",
            "missing object id 3"},
        BadCase{R"({"objects": [{"id": 1, "name": "A", "parent": 1}]})", "cycle"},
        BadCase{R"({"objects": [{"name": "A", "tag": "Boss"}]})", "tag \"Boss\""},
        BadCase{R"({"objects": [{"name": "A", "layer": "Sky"}]})", "unknown layer"},
        BadCase{R"({"objects": [{"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1}]})",
                "cycle"},
        BadCase{R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})", "used twice"},
        BadCase{R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Behaviour"}, {"type": "Recorder", "fields": {"m_speed": true}}]}]})",
            "expected a number"}));

class Messages : public EngineFixture {};

TEST_F(Messages, BroadcastReachesDisabledBehavioursButSkipsInactiveObjects) {
  Recorder* root = MakeRecorder("root");
  Recorder* disabled = MakeRecorder("disabled", &root->transform());
  Recorder* hidden = MakeRecorder("hidden", &root->transform());
  // This object is not switched off itself; it must be skipped because the parent above it is
  // inactive.
  MakeRecorder("underHidden", &hidden->transform());
  disabled->setEnabled(false);
  hidden->gameObject().SetActive(false);
  // Creating and disabling the recorders has already been logged, so the list is emptied to leave
  // only what the broadcast calls.
  Log().clear();
  root->gameObject().BroadcastMessage("Ping");
  EXPECT_EQ(Calls(), (Strings{"root:Ping", "disabled:Ping"}));
  root->gameObject().SendMessage("NobodyKnowsThis");  // ignored
  // The argument travels with the message and reaches the receiver's Add, which raises m_count to
  // 3.
  root->gameObject().SendMessage("Add", 3);
  EXPECT_EQ(root->m_count, 3);
}

TEST_F(Messages, BroadcastSkipsReceiversDestroyedDuringIt) {
  Recorder* root = MakeRecorder("root");
  Recorder* first = MakeRecorder("first", &root->transform());
  Recorder* second = MakeRecorder("second", &root->transform());
  // The parent's first child is reached before its second, so this destroys a receiver that the
  // running broadcast has yet to call.
  first->onPing = [second](Recorder&) { Engine::Destroy(&second->gameObject()); };
  Log().clear();
  root->gameObject().BroadcastMessage("Ping");
  EXPECT_EQ(Calls(), (Strings{"root:Ping", "first:Ping"}));
}

}  // namespace
}  // namespace CoreTest
