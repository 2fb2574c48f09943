#pragma once
// Engine::SceneManager: loads and unloads scenes by name or build index.
//
// Scenes are files assets/scenes/<name>.json; the build list assets/scenes/build.json (an array of
// names) gives build indexes. Every load completes on a later frame: the request is queued, and at the
// start of the next frame the engine unloads the open scenes (Single mode; objects kept across loads
// stay) and builds the new one (Awake/OnEnable of its objects), then completes the operation and raises
// sceneLoaded. In Single mode the new scene becomes the active scene; an Additive load leaves the
// active scene as it was. A scene that fails to load logs one error, completes its operation with that
// error and leaves the open scenes as they were (a Single load unloads nothing then).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace Engine {

class GameObject;
class Scene;

enum class LoadSceneMode : std::uint8_t { Single, Additive };

class SceneManager {
 public:
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  [[nodiscard]] static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  [[nodiscard]] static Scene* GetSceneByName(std::string_view name);
  [[nodiscard]] static std::vector<Scene*> loadedScenes();
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);

  // The build list; -1 / empty for names and indexes not in it.
  [[nodiscard]] static int BuildIndexOf(std::string_view name);
  [[nodiscard]] static std::string NameOfBuildIndex(int buildIndex);
  [[nodiscard]] static bool SceneExists(std::string_view name);

  // Raised after a scene's objects were built and awoken, before their Start.
  [[nodiscard]] static Event<Scene&, LoadSceneMode>& sceneLoaded();
  // Raised after a scene's objects were destroyed.
  [[nodiscard]] static Event<const std::string&>& sceneUnloaded();

  // The loop's side: runs the queued requests. Answers true when any ran.
  static bool ProcessRequests();
  [[nodiscard]] static bool hasPendingRequests();
  static void Reset();

  struct State;
  [[nodiscard]] static State& state();
};

}  // namespace Engine
