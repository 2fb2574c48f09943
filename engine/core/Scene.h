#pragma once
// Engine::Scene: a loaded scene, owning its objects.
//
// Objects are kept in creation order (for a loaded scene file: file order), which is the stable order
// of FindObjectsOfType. Root objects keep their own sibling order. The special scene "DontDestroyOnLoad"
// holds the objects kept across scene loads and is never unloaded.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle)
      : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }  // -1 when not in the build list
  [[nodiscard]] int handle() const { return handle_; }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] const std::vector<GameObject*>& rootGameObjects() const { return roots_; }
  // Live objects of the scene in creation order (destroyed ones are skipped).
  [[nodiscard]] std::vector<GameObject*> objects() const;

 private:
  friend class World;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;  // null where destroyed, until compaction
  std::vector<GameObject*> roots_;
};

}  // namespace Engine
