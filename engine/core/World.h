#pragma once
// Engine::World: the live objects of all loaded scenes and the lifecycle dispatch over them.
//
// A part of the engine context, driven by the loop (engine/app/Application). One frame, in order:
//   RunStarts, then for every due physics step: RunStarts, RunFixedUpdate, (physics), then
//   RunStarts, RunUpdate, (routines), RunLateUpdate, (drawing), EndFrame.
// Dispatch walks a flat list of live behaviours in the order they were enabled (scene-file order
// for a loaded scene). A behaviour enabled during a pass gets its first call in the next pass, after its
// Start. EndFrame applies the destroys asked for during the frame: OnDisable, then OnDestroy, for the
// object's subtree, then frees it; destroys asked for during that (OnDestroy creating or destroying
// others) are applied in the same EndFrame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Engine {

class Behaviour;

class World {
 public:
  static World& Get();
  // Destroys what is left with the full lifecycle (OnDisable, OnDestroy), as Reset does.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Scenes -------------------------------------------------------------------------------------------
  Scene& CreateScene(std::string name, int buildIndex);
  // Destroys the scene's objects now (OnDisable, OnDestroy) and forgets the scene.
  void UnloadScene(Scene& scene);
  [[nodiscard]] Scene* activeScene() const { return activeScene_; }
  void setActiveScene(Scene* scene) { activeScene_ = scene; }
  [[nodiscard]] Scene& dontDestroyOnLoadScene();
  [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  [[nodiscard]] Scene* FindScene(std::string_view name) const;
  // Moves a root object (and its subtree) to another scene.
  void MoveToScene(GameObject& root, Scene& scene);

  // Objects ------------------------------------------------------------------------------------------
  // A new object in `scene` (under `parent`). When `constructed` is false it stays silent (no
  // lifecycle) until Construct(); loaders use that to fill objects in before anything runs.
  GameObject* NewObject(std::string name, Scene& scene, Transform* parent, bool constructed);
  // Finishes objects made silent, in order: Awake and OnEnable for those active in the hierarchy.
  void Construct(const std::vector<GameObject*>& objects);
  // Frees silent objects at once, without lifecycle (a loader's clean-up after an error).
  void Discard(const std::vector<GameObject*>& objects);

  void RequestDestroy(GameObject& object, float delaySeconds);
  void RequestDestroy(Component& component, float delaySeconds);

  template <typename T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& scene : scenes_)
      for (const auto& object : scene->objects_)
        if (object && object->constructed_ && (includeInactive || object->activeInHierarchy()))
          object->GetComponents<T>(found);
    return found;
  }
  [[nodiscard]] GameObject* Find(std::string_view name) const;

  // Lifecycle plumbing (GameObject, Behaviour) ----------------------------------------------------
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Behaviour& behaviour);
  void OnParentChanged(GameObject& object, bool wasActiveInHierarchy);

  // Loop phases --------------------------------------------------------------------------------------
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void EndFrame();
  // Calls `call` on every live behaviour (application pause, focus and quit notices).
  void ForEachLiveBehaviour(const std::function<void(Behaviour&)>& call);

  [[nodiscard]] std::size_t liveBehaviourCount() const { return liveCount_; }
  // Destroys every object and scene at once (shutdown, tests).
  void Reset();

 private:
  friend class EngineContext;
  World() = default;
  void Enliven(GameObject& object);
  void EnlivenBehaviour(Behaviour& behaviour);
  void Quiet(Behaviour& behaviour);
  void ActivateTree(GameObject& root);
  void DeactivateTree(GameObject& root);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Free(GameObject& object);
  void Compact();
  template <typename Call>
  void Dispatch(Call call);
  static void Collect(GameObject& root, std::vector<GameObject*>& out);

  struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double dueTime;
  };

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* dontDestroyOnLoad_ = nullptr;
  int nextSceneHandle_ = 1;

  std::vector<Behaviour*> live_;  // null where removed, until compaction
  std::size_t liveCount_ = 0;
  int dispatching_ = 0;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayed_;
};

// Every live object's components of type T (derived types included), in scene load order and then
// creation order; inactive objects only when includeInactive.
template <typename T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
