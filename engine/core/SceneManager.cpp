/*
 * Queues scene loads and unloads and carries them out in request order when ProcessRequests is
 * called. The asynchronous calls only record a request and hand back its operation; Load and
 * Unload later do the work through World, raise the scene events and complete that operation with
 * or without an error. The queue, the events and the flag that guards against nested processing
 * live in one State held by the engine context. The remaining methods answer from World or from
 * the build list.
 */
#include "engine/core/SceneManager.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace Engine {

// The engine context's part: the queue of scene requests and the scene events.
struct SceneManager::State {
  // Filled by position in LoadSceneAsync and UnloadSceneAsync, so the order of the fields matters.
  struct Request {
    bool unload = false;
    std::string name;
    std::string error;  // known at request time (an unknown build index)
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
  };
  std::vector<Request> requests;
  bool processing = false;  // requests are being carried out: their scenes' Awake and OnEnable run now
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;
};

namespace {
using Request = SceneManager::State::Request;

const EngineContext::Registration<SceneManager::State> registration{EngineContext::Part::SceneRequests};

std::vector<Request>& Requests() {
  return SceneManager::state().requests;
}

std::string ScenePath(std::string_view name) {
  return "scenes/" + std::string(name) + ".json";
}

// Reads the file on every call, so edits to it take effect at the next lookup. A LoadError is
// logged and gives an empty list, which makes every name and index look unknown to the callers.
std::vector<std::string> BuildList() {
  try {
    const nlohmann::json list =
        SceneLoader::ReadDocument(AssetDatabase::Get().Resolve("scenes/build.json").string());
    if (!list.is_array()) throw LoadError("scenes/build.json: expected a list of scene names");
    std::vector<std::string> names;
    for (const auto& name : list) {
      if (!name.is_string()) throw LoadError("scenes/build.json: expected a list of scene names");
      names.push_back(name.get<std::string>());
    }
    return names;
  } catch (const LoadError& error) {
    spdlog::error("{}", error.what());
    return {};
  }
}

// The pointer is copied before the request is moved away, so the caller and the queue share one
// operation.
std::shared_ptr<AsyncOperation> Queue(Request request) {
  request.operation = std::make_shared<AsyncOperation>();
  auto operation = request.operation;
  Requests().push_back(std::move(request));
  return operation;
}

void Load(const Request& request) {
  World& world = World::Get();
  const std::string path = ScenePath(request.name);
  nlohmann::json document;
  try {
    // Reading comes before any change to the world, so a missing or malformed file needs no
    // undoing.
    document = SceneLoader::ReadDocument(AssetDatabase::Get().Resolve(path).string());
  } catch (const LoadError& error) {
    spdlog::error("SceneManager: cannot load the scene \"{}\": {}", request.name, error.what());
    request.operation->Complete(error.what());
    return;
  }
  Scene& scene = world.CreateScene(request.name, SceneManager::BuildIndexOf(request.name));
  std::vector<GameObject*> objects;
  try {
    objects = SceneLoader::Build(document, path, scene, nullptr);
  } catch (const LoadError& error) {
    spdlog::error("SceneManager: cannot load the scene \"{}\": {}", request.name, error.what());
    // The new scene already exists at this point, so a failed build has to remove it again.
    world.UnloadScene(scene);
    request.operation->Complete(error.what());
    return;
  }
  // Built silently first, so a bad file leaves the open scenes alone; the old scenes are then destroyed
  // before the new one's objects wake up.
  if (request.mode == LoadSceneMode::Single) {
    // Scenes to close are collected first, so that none is unloaded while the world's list is
    // being walked. They are told apart by address, not name: reloading the open scene closes the
    // old copy and keeps the new one.
    std::vector<Scene*> old;
    for (const auto& open : world.scenes())
      if (open.get() != &scene && open->name() != "DontDestroyOnLoad") old.push_back(open.get());
    for (Scene* closing : old) {
      // Copied because the event is raised after the unload, when the scene's own name can't be
      // relied on.
      const std::string name = closing->name();
      world.UnloadScene(*closing);
      SceneManager::sceneUnloaded().Raise(name);
    }
    world.setActiveScene(&scene);
  }
  spdlog::info("SceneManager: loaded the scene \"{}\"", request.name);
  // The order matters to listeners: sceneLoaded handlers find the objects constructed, but the
  // operation is not complete until they have all run.
  world.Construct(objects);
  SceneManager::sceneLoaded().Raise(scene, request.mode);
  request.operation->Complete();
}

// An unknown name and the persistent scene get the same answer: the operation completes with an
// error, nothing is logged and no event is raised.
void Unload(const Request& request) {
  World& world = World::Get();
  Scene* scene = world.FindScene(request.name);
  if (!scene || request.name == "DontDestroyOnLoad") {
    request.operation->Complete("no loaded scene is named \"" + request.name + "\"");
    return;
  }
  world.UnloadScene(*scene);
  SceneManager::sceneUnloaded().Raise(request.name);
  request.operation->Complete();
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return Queue({false, std::string(name), {}, mode, nullptr});
}

// The index is turned into a name at request time. An index outside the list, such as 3 in a list
// of three names, still gives the caller an operation; its error is logged and delivered when the
// queue is processed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = NameOfBuildIndex(buildIndex);
  std::string error = name.empty() ? "no scene has the build index " + std::to_string(buildIndex) : "";
  return Queue({false, std::move(name), std::move(error), mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return Queue({true, std::string(name), {}, LoadSceneMode::Single, nullptr});
}

bool SceneManager::ProcessRequests() {
  State& manager = state();
  QM_ASSERT(!manager.processing,
            "scene requests carried out while a load is being committed: ask with LoadSceneAsync, the loop "
            "runs it");
  manager.processing = true;
  // Clears the flag on every way out, exceptions included; otherwise the assertion above would
  // fail on the next call.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{manager.processing};
  std::vector<Request> requests;
  // Taking the whole queue lets handlers ask for more scenes during the loop without disturbing
  // it. Those requests wait for the next call.
  requests.swap(manager.requests);
  for (const Request& request : requests) {
    if (!request.error.empty()) {
      spdlog::error("SceneManager: {}", request.error);
      request.operation->Complete(request.error);
    } else if (request.unload) {
      Unload(request);
    } else {
      Load(request);
    }
  }
  // True even if every request failed: it tells that requests were handled, not that a scene
  // changed.
  return !requests.empty();
}

bool SceneManager::hasPendingRequests() {
  return !Requests().empty();
}

SceneManager::State& SceneManager::state() {
  return EngineContext::Get<State>(EngineContext::Part::SceneRequests);
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
  return state().sceneLoaded;
}

Event<const std::string&>& SceneManager::sceneUnloaded() {
  return state().sceneUnloaded;
}

// Drops waiting requests without completing their operations, and leaves the event subscriptions
// alone.
void SceneManager::Reset() {
  Requests().clear();
}

Scene* SceneManager::GetActiveScene() {
  return World::Get().activeScene();
}

// A null scene, one not yet loaded and the persistent scene are refused, leaving the active scene
// unchanged.
bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene->name() == "DontDestroyOnLoad") return false;
  World::Get().setActiveScene(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  return World::Get().FindScene(name);
}

std::vector<Scene*> SceneManager::loadedScenes() {
  std::vector<Scene*> scenes;
  for (const auto& scene : World::Get().scenes()) scenes.push_back(scene.get());
  return scenes;
}

// A child is refused with a logged error, because its parent would stay behind in the other scene.
// Null arguments are ignored silently.
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (!object || !scene) return;
  if (object->transform().parent()) {
    spdlog::error("SceneManager: only root objects move between scenes (\"{}\" has a parent)",
                  object->name());
    return;
  }
  World::Get().MoveToScene(*object, *scene);
}

// The first match wins if a name is listed twice. An unreadable list also gives -1.
int SceneManager::BuildIndexOf(std::string_view name) {
  const std::vector<std::string> list = BuildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
  const std::vector<std::string> list = BuildList();
  // The negative test comes first, since a cast to size_t would turn -1 into a huge index.
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= list.size()) return {};
  return list[static_cast<std::size_t>(buildIndex)];
}

// Looks for the scene's file, so a scene absent from the build list can still exist.
bool SceneManager::SceneExists(std::string_view name) {
  return AssetDatabase::Get().Exists(ScenePath(name));
}

}  // namespace Engine
