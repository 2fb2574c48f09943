/*
 * Runs the lifecycle of game objects and their behaviours, from creation through the per-frame
 * calls to destruction. Scenes own the objects through `objects_`, while `live_` holds bare
 * pointers to the behaviours now enabled: EnlivenBehaviour puts one in, Quiet takes it out.
 * Removal only nulls a slot in either list, so stored indices stay true until Compact closes the
 * gaps at the end of EndFrame. Callbacks may create, move or destroy objects, so most loops around
 * them hold Ref handles or check state again after each call. Destroy requests wait in queues for
 * EndFrame; UnloadScene and Reset destroy at once.
 */
#include "engine/core/World.h"

#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// The frame loop never throws: a failing callback is logged and the frame goes on.
template <typename Call>
void Guarded(Behaviour& behaviour, const char* what, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    spdlog::error("{} of {} on \"{}\" failed: {}", what,
                  behaviour.type() ? behaviour.type()->name : "a behaviour", behaviour.gameObject().name(),
                  error.what());
  }
}

// Null for a component that is not a behaviour; callers use this as their filter.
Behaviour* AsBehaviour(Component* component) {
  return dynamic_cast<Behaviour*>(component);
}
}  // namespace

namespace {
const EngineContext::Registration<World> registration{EngineContext::Part::World};
}

World& World::Get() {
  return EngineContext::Get<World>(EngineContext::Part::World);
}

World::~World() {
  Reset();
}

// Scenes -------------------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
  auto scene = std::make_unique<Scene>(std::move(name), buildIndex, nextSceneHandle_++);
  scene->loaded_ = true;
  Scene& raw = *scene;
  scenes_.push_back(std::move(scene));
  // The persistent scene is told apart by name because dontDestroyOnLoad_ is not yet set while
  // CreateScene runs for it.
  if (!activeScene_ && raw.name() != "DontDestroyOnLoad") activeScene_ = &raw;
  return raw;
}

Scene& World::dontDestroyOnLoadScene() {
  if (!dontDestroyOnLoad_) dontDestroyOnLoad_ = &CreateScene("DontDestroyOnLoad", -1);
  return *dontDestroyOnLoad_;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_)
    if (scene->name() == name) return scene.get();
  return nullptr;
}

void World::UnloadScene(Scene& scene) {
  // Copied because OnDestroy callbacks may change roots_ during the loop. The handles drop roots
  // already gone, and the scene check spares a root that a callback moved elsewhere.
  const std::vector<GameObject*> roots = scene.roots_;
  std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
  for (const auto& handle : handles)
    if (GameObject* root = handle.get(); root && root->scene_ == &scene) DestroyNow(*root);
  scene.loaded_ = false;
  if (&scene == dontDestroyOnLoad_) dontDestroyOnLoad_ = nullptr;
  // The erase deletes the Scene, so below this line only its address may be used. If it was the
  // active one, the oldest remaining scene other than the persistent one takes over, or none.
  std::erase_if(scenes_, [&scene](const auto& owned) { return owned.get() == &scene; });
  if (activeScene_ == &scene) {
    activeScene_ = nullptr;
    for (const auto& other : scenes_)
      if (other.get() != dontDestroyOnLoad_) {
        activeScene_ = other.get();
        break;
      }
  }
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  Scene& from = *object.scene_;
  if (&from == &scene) return;
  // roots_ lists parentless objects only, so a child has no entry to carry over.
  if (!object.transform_.parent_) {
    std::erase(from.roots_, &object);
    scene.roots_.push_back(&object);
  }
  std::vector<GameObject*> tree;
  Collect(object, tree);
  for (GameObject* member : tree) {
    // Ownership moves one object at a time. The old slot stays null until Compact, so the
    // sceneIndex_ of its former neighbours still holds.
    std::unique_ptr<GameObject> owned = std::move(member->scene_->objects_[member->sceneIndex_]);
    member->scene_ = &scene;
    member->sceneIndex_ = scene.objects_.size();
    scene.objects_.push_back(std::move(owned));
  }
}

// Objects ------------------------------------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Scene& scene, Transform* parent, bool constructed) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  GameObject* raw = object.get();
  raw->constructed_ = constructed;
  // Read before the push_back, so it names the slot about to be filled: with 5 slots, null ones
  // included, the new object gets index 5.
  raw->sceneIndex_ = scene.objects_.size();
  scene.objects_.push_back(std::move(object));
  if (parent) {
    parent->AddChild(raw->transform_);
  } else {
    scene.roots_.push_back(raw);
  }
  return raw;
}

void World::Construct(const std::vector<GameObject*>& objects) {
  std::vector<Ref<GameObject>> handles;
  for (GameObject* object : objects) {
    // All objects are marked before the first Awake runs, so an Awake can already Find objects
    // later in the list.
    object->constructed_ = true;
    handles.emplace_back(object);
  }
  for (const auto& handle : handles) {
    GameObject* object = handle.get();
    if (object && object->activeInHierarchy()) Enliven(*object);
  }
}

void World::Discard(const std::vector<GameObject*>& objects) {
  // Every object is detached while all of them still exist, and only then freed, so no detach
  // meets a parent that is gone. Walking backwards takes children first when the list names
  // parents before them.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) (*it)->transform_.DetachFromParent();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject* object = *it;
    object->transform_.children_.clear();
    object->scene_->objects_[object->sceneIndex_].reset();
  }
}

void World::RequestDestroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    // A delayed request sets no flag, so the object runs on as usual: asked for at time 10 with a
    // delay of 2.5, it falls due in the first EndFrame at 12.5 or later.
    delayed_.push_back({&object, nullptr, Time::time() + delaySeconds});
    return;
  }
  if (object.destroyRequested_) return;
  std::vector<GameObject*> tree;
  Collect(object, tree);
  // Marking the whole subtree makes a later request for one of its members return early; the
  // queued root takes them all along.
  for (GameObject* member : tree) member->destroyRequested_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::RequestDestroy(Component& component, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    delayed_.push_back({nullptr, &component, Time::time() + delaySeconds});
    return;
  }
  if (component.destroyRequested_) return;
  // From here EnlivenBehaviour refuses the component if it is a behaviour; one already live stays
  // so until EndFrame.
  component.destroyRequested_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& scene : scenes_)
    for (const auto& object : scene->objects_)
      if (object && object->constructed_ && object->name() == name && object->activeInHierarchy())
        return object.get();
  return nullptr;
}

void World::Collect(GameObject& root, std::vector<GameObject*>& out) {
  // Parents come before their children, depth first: A with children B and C, and D under B, gives
  // A, B, D, C. DestroyNow relies on this when it frees the list backwards.
  out.push_back(&root);
  for (Transform* child : root.transform_.children_)
    if (child) Collect(child->gameObject(), out);
}

// Lifecycle ----------------------------------------------------------------------------------------------

void World::Enliven(GameObject& object) {
  // Walked by index with the size read anew each time, since an Awake may add components and so
  // reallocate the vector.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy()) return;  // an Awake deactivated it
    if (Behaviour* behaviour = AsBehaviour(object.components_[i].get())) EnlivenBehaviour(*behaviour);
  }
}

void World::EnlivenBehaviour(Behaviour& behaviour) {
  if (behaviour.destroyRequested_) return;
  if (!behaviour.awoken_) {
    // Set before the call, so an Awake that toggles its own enabled state and comes back here does
    // not run Awake twice.
    behaviour.awoken_ = true;
    Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
  }
  // Checked after Awake because Awake may have disabled, deactivated or destroyed the behaviour,
  // or a nested call may have made it live already. A disabled behaviour thus gets its Awake but
  // no OnEnable.
  if (!behaviour.enabled_ || behaviour.live_ || behaviour.destroyRequested_ ||
      !behaviour.gameObject().activeInHierarchy())
    return;
  behaviour.live_ = true;
  behaviour.updateIndex_ = static_cast<std::int32_t>(live_.size());
  live_.push_back(&behaviour);
  ++liveCount_;
  // Start runs once in a lifetime; switching off and on again before it has run must not queue it
  // twice.
  if (!behaviour.started_ && !behaviour.pendingStart_) {
    behaviour.pendingStart_ = true;
    pendingStart_.emplace_back(&behaviour);
  }
  Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void World::Quiet(Behaviour& behaviour) {
  if (!behaviour.live_) return;
  // Cleared before OnDisable runs, so a nested Quiet from that callback returns at once. The slot
  // is nulled, not erased, because Dispatch may be walking live_ by index.
  behaviour.live_ = false;
  live_[static_cast<std::size_t>(behaviour.updateIndex_)] = nullptr;
  behaviour.updateIndex_ = -1;
  --liveCount_;
  RoutineScheduler::Get().StopAll(behaviour);
  Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void World::ActivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  Collect(root, tree);
  std::vector<Ref<GameObject>> handles(tree.begin(), tree.end());
  for (const auto& handle : handles) {
    GameObject* object = handle.get();
    // Activity is asked per object: one may be switched off itself, or by an Awake that ran
    // earlier in this loop. Silent objects wait for Construct.
    if (object && object->constructed_ && object->activeInHierarchy()) Enliven(*object);
  }
}

void World::DeactivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  Collect(root, tree);
  // Gathered in full before the first OnDisable, which may change the tree.
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* object : tree)
    for (const auto& component : object->components_)
      if (Behaviour* behaviour = AsBehaviour(component.get()); behaviour && behaviour->live_)
        behaviours.emplace_back(behaviour);
  for (const auto& handle : behaviours)
    if (Behaviour* behaviour = handle.get()) Quiet(*behaviour);
}

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  // The caller passes the state from before its change. Toggling a child under an inactive parent
  // goes from false to false and so calls nothing.
  const bool now = object.activeInHierarchy();
  if (wasActiveInHierarchy && !now) DeactivateTree(object);
  if (!wasActiveInHierarchy && now) ActivateTree(object);
}

void World::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
  OnActiveChanged(object, wasActiveInHierarchy);
}

void World::OnEnabledChanged(Behaviour& behaviour) {
  // Silent objects only keep the flag; Construct acts on it later.
  if (!behaviour.gameObject().constructed_) return;
  if (behaviour.enabled_) {
    if (behaviour.gameObject().activeInHierarchy()) EnlivenBehaviour(behaviour);
  } else {
    Quiet(behaviour);
  }
}

void World::OnComponentAdded(Component& component) {
  Behaviour* behaviour = AsBehaviour(&component);
  if (behaviour && component.gameObject().activeInHierarchy()) EnlivenBehaviour(*behaviour);
}

// Loop phases --------------------------------------------------------------------------------------------

void World::RunStarts() {
  // Behaviours enabled by a Start get theirs in the same pass (bounded, in case each Start makes more).
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Behaviour>> batch;
    // The swap leaves pendingStart_ free to take new entries while the batch runs. If the Start of
    // A enables B, A runs in round 0 and B in round 1; what remains after 16 rounds waits for the
    // next RunStarts.
    batch.swap(pendingStart_);
    for (const auto& handle : batch) {
      Behaviour* behaviour = handle.get();
      if (!behaviour) continue;
      // Cleared before the checks, so a behaviour dropped here for being disabled is queued again
      // when it is next enabled.
      behaviour->pendingStart_ = false;
      if (behaviour->started_ || !behaviour->live_ || behaviour->destroyRequested()) continue;
      behaviour->started_ = true;
      Guarded(*behaviour, "Start", [&] { behaviour->Start(); });
    }
  }
}

template <typename Call>
void World::Dispatch(Call call) {
  ++dispatching_;
  // Fixed at the start: with 3 slots and a fourth appended by the first call, the loop still ends
  // after index 2. Slots are read by index because such an append may reallocate live_.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = live_[i];
    if (!behaviour || !behaviour->started_ || behaviour->destroyRequested()) continue;
    call(*behaviour);
  }
  --dispatching_;
}

void World::RunFixedUpdate() {
  Dispatch([](Behaviour& b) { Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void World::RunUpdate() {
  Dispatch([](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
}

void World::RunLateUpdate() {
  Dispatch([](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

void World::ForEachLiveBehaviour(const std::function<void(Behaviour&)>& call) {
  // Unlike Dispatch, this also reaches behaviours whose Start has not run yet.
  std::vector<Ref<Behaviour>> handles;
  for (Behaviour* behaviour : live_)
    if (behaviour) handles.emplace_back(behaviour);
  for (const auto& handle : handles)
    if (Behaviour* behaviour = handle.get(); behaviour && behaviour->live_) call(*behaviour);
}

void World::EndFrame() {
  const double now = Time::time();
  std::vector<DelayedDestroy> due;
  std::erase_if(delayed_, [&](const DelayedDestroy& entry) {
    if (entry.dueTime > now) return false;
    due.push_back(entry);
    return true;
  });
  // Each entry names an object or a component, and the other handle is empty. A target that has
  // died meanwhile gives null and is skipped; the rest join the queues emptied just below.
  for (const auto& entry : due) {
    if (GameObject* object = entry.object.get()) RequestDestroy(*object, 0.0f);
    if (Component* component = entry.component.get()) RequestDestroy(*component, 0.0f);
  }
  // Destroys requested by an OnDestroy are picked up by a further round; whatever is left after 64
  // rounds stays queued for the next frame.
  for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    // Swapped with lists kept from frame to frame, so neither the queues nor those lose their capacity
    // (EndFrame is never entered twice at once).
    static std::vector<Ref<Component>> components;
    static std::vector<Ref<GameObject>> objects;
    components.swap(componentDestroyQueue_);
    for (const auto& handle : components)
      if (Component* component = handle.get()) DestroyComponentNow(*component);
    // Must be emptied here, since the next swap hands this list back as the queue.
    components.clear();
    objects.swap(destroyQueue_);
    for (const auto& handle : objects)
      if (GameObject* object = handle.get()) DestroyNow(*object);
    objects.clear();
  }
  // Compacting shifts slots, which would upset a Dispatch still walking them further up the call
  // stack.
  if (dispatching_ == 0) Compact();
}

void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  Collect(root, tree);
  // Set first, so a destroy request for a member made by the callbacks below is ignored.
  for (GameObject* object : tree) object->destroyRequested_ = true;
  std::vector<Ref<GameObject>> handles(tree.begin(), tree.end());
  // Every OnDisable of the subtree runs before the first OnDestroy.
  DeactivateTree(root);
  for (const auto& handle : handles) {
    GameObject* object = handle.get();
    if (!object) continue;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Behaviour* behaviour = AsBehaviour(object->components_[i].get());
      // A behaviour that never had its Awake gets no OnDestroy either.
      if (!behaviour || !behaviour->awoken_) continue;
      behaviour->awoken_ = false;  // OnDestroy runs once
      Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
  }
  // Collect lists the root first, so front() is its handle; a callback may have destroyed it
  // already, and then `root` must not be touched.
  if (!handles.front().get()) return;
  // Children added during OnDestroy go with their parent.
  std::vector<GameObject*> finalTree;
  Collect(root, finalTree);
  root.transform_.DetachFromParent();
  for (auto it = finalTree.rbegin(); it != finalTree.rend(); ++it) Free(**it);
}

void World::DestroyComponentNow(Component& component) {
  if (Behaviour* behaviour = AsBehaviour(&component)) {
    Quiet(*behaviour);
    if (behaviour->awoken_) {
      behaviour->awoken_ = false;
      Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
  }
  // The erase frees the component, so it has to come last, after both callbacks.
  auto& components = component.gameObject_->components_;
  std::erase_if(components, [&component](const auto& owned) { return owned.get() == &component; });
}

void World::Free(GameObject& object) {
  object.transform_.children_.clear();
  object.transform_.parent_ = nullptr;
  // Moved to a local so that the slot is already null when the object's destructor runs on return.
  std::unique_ptr<GameObject> owned = std::move(object.scene_->objects_[object.sceneIndex_]);
}

void World::Compact() {
  // The sizes differ only when there are null slots. [A, null, C] with a count of 2 becomes [A,
  // C], and the updateIndex_ of C goes from 2 to 1; the call order is kept.
  if (live_.size() != liveCount_) {
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->updateIndex_ = static_cast<std::int32_t>(i);
  }
  for (const auto& scene : scenes_) {
    auto& objects = scene->objects_;
    if (std::none_of(objects.begin(), objects.end(), [](const auto& o) { return !o; })) continue;
    std::erase(objects, nullptr);
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->sceneIndex_ = i;
  }
}

// Loops until no scene is left, as an OnDestroy may create another. The lists are cleared only
// afterwards, because the teardown still uses live_ and its indices through Quiet.
void World::Reset() {
  while (!scenes_.empty()) UnloadScene(*scenes_.back());
  RoutineScheduler::Get().Clear();
  live_.clear();
  liveCount_ = 0;
  pendingStart_.clear();
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  delayed_.clear();
  activeScene_ = nullptr;
  dontDestroyOnLoad_ = nullptr;
}

}  // namespace Engine
