// Lifecycle order, activation through the hierarchy and deferred destruction.
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

class Lifecycle : public EngineFixture {};

TEST_F(Lifecycle, CallOrderAcrossObjectsAndFrames) {
  MakeRecorder("a");
  MakeRecorder("b");
  // Adding a component to an active object runs its Awake and OnEnable at once, before the next
  // object is created and without a frame.
  EXPECT_EQ(Calls(), (Strings{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  Log().clear();
  // The fixture has already run one frame, so these bring the total to about 0.033 and then 0.05
  // s. That passes 0.02 and 0.04, one physics step in each frame.
  Frames(2);
  // Start before the first call of either kind; a frame's physics steps (0.02 s each, due as the
  // 1/60 s frames add up) come before its Update, and LateUpdate after.
  EXPECT_EQ(Calls({}), (Strings{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update",
                                "b:Update", "a:LateUpdate", "b:LateUpdate", "a:FixedUpdate", "b:FixedUpdate",
                                "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationNeverAwakesTwice) {
  Recorder* parent = MakeRecorder("p");
  Recorder* child = MakeRecorder("c", &parent->transform());
  Frames(1);
  Log().clear();

  // Takes effect inside the call, parent before child. The child's own flags are untouched, but it
  // no longer counts as active because its parent is not.
  parent->gameObject().SetActive(false);
  EXPECT_EQ(Calls(), (Strings{"p:OnDisable", "c:OnDisable"}));
  EXPECT_FALSE(child->isActiveAndEnabled());
  Log().clear();
  Frames(1);
  EXPECT_TRUE(Calls().empty()) << "inactive objects get no frame calls";

  parent->gameObject().SetActive(true);
  Frames(1);
  // Awake and Start happen once in a component's life, so coming back gives OnEnable and then
  // plain updates.
  EXPECT_EQ(Calls(), (Strings{"p:OnEnable", "c:OnEnable", "p:Update", "c:Update"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject* object = GameObject::Create("late");
  // Deactivated before the component is added; on an active object AddComponent would run Awake
  // right away.
  object->SetActive(false);
  object->AddComponent<Recorder>("late");
  Frames(1);
  EXPECT_TRUE(Calls().empty());
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(Calls(), (Strings{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButDoesNotStartUntilEnabled) {
  GameObject* object = GameObject::Create("d");
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>("d");
  recorder->setEnabled(false);
  object->SetActive(true);
  Frames(1);
  // Awake follows the object's activation, while OnEnable and Start also wait for the component's
  // own enabled flag.
  EXPECT_EQ(Calls(), (Strings{"d:Awake"}));
  recorder->setEnabled(true);
  Frames(1);
  EXPECT_EQ(Calls(), (Strings{"d:Awake", "d:OnEnable", "d:Start", "d:Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
  Recorder* victim = MakeRecorder("v");
  Recorder* killer = MakeRecorder("k");
  Frames(1);
  // A Ref notices that its target was destroyed and then tests false; the raw victim pointer must
  // not be used after that frame.
  Engine::Ref<Recorder> ref = victim;
  killer->onUpdate = [&](Recorder&) { Engine::Destroy(&victim->gameObject()); };
  Log().clear();
  Frames(1);
  // The victim updates first (it was enabled first); once destroy is asked it gets no more calls.
  EXPECT_EQ(Calls({"FixedUpdate", "LateUpdate"}),
            (Strings{"v:Update", "k:Update", "v:OnDisable", "v:OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyRequestedBeforeAnotherObjectsUpdateSkipsIt) {
  Recorder* killer = MakeRecorder("k");
  Recorder* victim = MakeRecorder("v");
  Frames(1);
  // Same as the test before but with the killer created first: the victim is marked before its
  // turn comes, so it gets no Update, only the closing calls at the end of the frame.
  killer->onUpdate = [&](Recorder&) { Engine::Destroy(&victim->gameObject()); };
  Log().clear();
  Frames(1);
  EXPECT_EQ(Calls(), (Strings{"k:Update", "v:OnDisable", "v:OnDestroy"}));
}

TEST_F(Lifecycle, ObjectDestroyedInItsOwnAwakeNeverStartsOrUpdates) {
  GameObject* object = GameObject::Create("self");
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>("self");
  // Set while the object is inactive, since Awake runs during the SetActive below. Asking for
  // destruction there does not cut activation short: OnEnable still follows, and the frame then
  // closes with OnDisable and OnDestroy.
  recorder->onAwake = [](Recorder& r) { Engine::Destroy(&r.gameObject()); };
  object->SetActive(true);
  Frames(2);
  EXPECT_EQ(Calls(), (Strings{"self:Awake", "self:OnEnable", "self:OnDisable", "self:OnDestroy"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  Recorder* spawner = MakeRecorder("s");
  Frames(1);
  spawner->onUpdate = [](Recorder& r) {
    // Cleared so that the second frame does not spawn another object.
    r.onUpdate = nullptr;
    MakeRecorder("n");
  };
  Log().clear();
  Frames(2);
  // The new object awakes inside the spawner's Update but gets no Start or Update in that frame.
  // Its Start comes at the beginning of the next one, ahead of the spawner's Update.
  EXPECT_EQ(Calls(), (Strings{"s:Update", "n:Awake", "n:OnEnable", "n:Start", "s:Update", "n:Update"}));
}

TEST_F(Lifecycle, DestroyWithDelayUsesScaledTime) {
  Recorder* victim = MakeRecorder("v");
  Engine::Ref<Recorder> ref = victim;
  Engine::Destroy(&victim->gameObject(), 0.5f);
  // At 1/60 s a frame this is about 0.33 s, short of the 0.5 s delay. The 60 paused frames add
  // nothing, and 15 more bring the total to about 0.58 s, past it.
  Frames(20);
  EXPECT_TRUE(ref);
  Engine::Time::setTimeScale(0.0f);
  Frames(60);
  EXPECT_TRUE(ref) << "a paused game does not run out delayed destroys";
  Engine::Time::setTimeScale(1.0f);
  Frames(15);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
  Recorder* recorder = MakeRecorder("c");
  // Taken before the component is destroyed, because the recorder pointer is no longer valid after
  // the frame.
  GameObject& object = recorder->gameObject();
  Engine::Destroy(recorder);
  Frames(1);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  // No Start: destruction was asked for before the component's first frame.
  EXPECT_EQ(Calls(), (Strings{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnDestroy"}));
}

TEST_F(Lifecycle, GetComponentMatchesDerivedTypesAndSearchesParentsAndChildren) {
  Recorder* parent = MakeRecorder("p");
  GameObject* child = GameObject::Create("child", &parent->transform());
  // The child has no behaviour yet, so the search climbs to the parent, and asking for the base
  // type finds the Recorder. The searches up and down include the object they start from, while
  // plain GetComponent looks at that object alone.
  EXPECT_EQ(child->GetComponentInParent<Engine::Behaviour>(), parent);
  EXPECT_EQ(parent->gameObject().GetComponentInChildren<Recorder>(), parent);
  EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
  auto* added = child->AddComponent<Recorder>("c");
  EXPECT_EQ(child->GetComponent<Engine::Component>(), added);
  // Inactive objects are left out of the downward search unless true is passed, even when the
  // search starts at the inactive object itself.
  child->SetActive(false);
  EXPECT_EQ(parent->transform().GetChild(0).gameObject().GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(parent->transform().GetChild(0).gameObject().GetComponentInChildren<Recorder>(true), added);
}

TEST_F(Lifecycle, FindObjectsOfTypeIsInCreationOrderAndSkipsInactive) {
  Recorder* a = MakeRecorder("a");
  Recorder* b = MakeRecorder("b");
  Recorder* c = MakeRecorder("c");
  b->gameObject().SetActive(false);
  EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c}));
  EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{a, b, c}));
  EXPECT_NE(a->instanceId(), b->instanceId());
}

TEST_F(Lifecycle, SiblingOrderAndWorldTransforms) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* first = GameObject::Create("first", &parent->transform());
  GameObject* second = GameObject::Create("second", &parent->transform());
  // Moves second to index 0 and pushes first to index 1.
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(&parent->transform().GetChild(0), &second->transform());
  EXPECT_EQ(first->transform().GetSiblingIndex(), 1);

  parent->transform().setPosition({10, 0});
  parent->transform().setRotation(90);
  // The parent's 90 degree turn carries the local (1, 0) to (0, 1), and its position adds (10, 0),
  // giving (10, 1) in the world.
  first->transform().setLocalPosition({1, 0});
  EXPECT_NEAR(first->transform().position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(first->transform().position().y, 1.0f, 1e-5f);
  first->transform().SetParent(nullptr);  // keeps its world place
  EXPECT_NEAR(first->transform().position().y, 1.0f, 1e-5f);
  // Without a parent the local rotation has to become 90 for the world rotation to stay the same.
  EXPECT_NEAR(first->transform().rotation(), 90.0f, 1e-5f);
}

// Children leaving (destroyed, re-parented) keep the others' order and indices, wherever they stood.
TEST_F(Lifecycle, ChildrenLeavingKeepTheSiblingOrder) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* elsewhere = GameObject::Create("elsewhere");
  std::vector<GameObject*> children;
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    children.push_back(GameObject::Create(name, &parent->transform()));
  const auto names = [&] {
    Strings out;
    for (Engine::Transform* child : parent->transform().children()) out.push_back(child->gameObject().name());
    return out;
  };
  // Destroyed children leave at the end of the frame, while the re-parented one leaves at once.
  // After the frame b, e and a are gone, and f has moved from index 5 to 2.
  Engine::Destroy(children[1]);
  Engine::Destroy(children[4]);
  children[0]->transform().SetParent(&elsewhere->transform());
  Frames(1);
  EXPECT_EQ(names(), (Strings{"c", "d", "f"}));
  EXPECT_EQ(children[5]->transform().GetSiblingIndex(), 2);

  // Re-parenting needs no frame: c and f close up immediately, so the new child g gets index 2.
  children[3]->transform().SetParent(nullptr);
  GameObject* late = GameObject::Create("g", &parent->transform());
  EXPECT_EQ(late->transform().GetSiblingIndex(), 2);
  children[5]->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), (Strings{"f", "c", "g"}));
  // Each child's own index must agree with its place in the parent's list after all these moves.
  for (std::size_t i = 0; i < parent->transform().childCount(); ++i)
    EXPECT_EQ(parent->transform().GetChild(i).GetSiblingIndex(), static_cast<int>(i));
  EXPECT_EQ(parent->transform().Find("g"), &late->transform());
  // d still exists as a root object, so not finding it shows that the search stays below the
  // parent.
  EXPECT_EQ(parent->transform().Find("d"), nullptr);

  // Taken before the parent is destroyed, as the only way to ask about g afterwards.
  const Engine::Ref<GameObject> lateHandle(late);
  Engine::Destroy(parent);
  Frames(1);
  EXPECT_FALSE(lateHandle) << "the remaining children go with their parent";
}

}  // namespace
}  // namespace CoreTest
