/*
 * Turns a template into live objects: Instantiate picks the scene, builds silent copies from the
 * cached prototype, places the root and then has the world construct them.
 */
#include "engine/core/Template.h"

#include "engine/core/LoadError.h"
#include "engine/core/World.h"

namespace Engine {

const Prototype& Template::prototype(int depth) const {
  const std::uint64_t stamp = AssetDatabase::Get().stamp();
  // A new stamp replaces the prototype, ending references returned earlier. If compiling throws,
  // the old stamp stays and the next call tries again.
  if (!prototype_ || prototypeStamp_ != stamp) {
    prototype_ = std::make_unique<const Prototype>(document_, assetPath(), depth);
    prototypeStamp_ = stamp;
  }
  return *prototype_;
}

GameObject* Instantiate(const Template& original, Transform* parent, glm::vec2 position) {
  World& world = World::Get();
  Scene* scene = parent ? &parent->gameObject().scene() : world.activeScene();
  if (!scene) scene = &world.CreateScene("Untitled", -1);
  std::vector<GameObject*> objects = original.Build(*scene, parent);
  GameObject* root = nullptr;
  for (GameObject* object : objects)
    if (object->transform().parent() == parent) {
      root = object;
      break;
    }
  // Placed before Construct, so code run there already sees the final position.
  if (root) root->transform().setPosition(position);
  world.Construct(objects);
  return root;
}

GameObject* Instantiate(const AssetRef<Template>& original, Transform* parent, glm::vec2 position) {
  if (!original) throw LoadError("Instantiate: the template reference \"" + original.path + "\" is empty");
  return Instantiate(*original, parent, position);
}

}  // namespace Engine
