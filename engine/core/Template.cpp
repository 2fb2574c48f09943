#include "engine/core/Template.h"

#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace Engine {

GameObject* Instantiate(const Template& original, Transform* parent, glm::vec2 position) {
  World& world = World::Get();
  Scene* scene = parent ? &parent->gameObject().scene() : world.activeScene();
  if (!scene) scene = &world.CreateScene("Untitled", -1);
  std::vector<GameObject*> objects =
      SceneLoader::Build(original.document(), original.assetPath(), *scene, parent);
  GameObject* root = nullptr;
  for (GameObject* object : objects)
    if (object->transform().parent() == parent) {
      root = object;
      break;
    }
  if (root) root->transform().setPosition(position);
  world.Construct(objects);
  return root;
}

GameObject* Instantiate(const AssetRef<Template>& original, Transform* parent, glm::vec2 position) {
  if (!original) throw LoadError("Instantiate: the template reference \"" + original.path + "\" is empty");
  return Instantiate(*original, parent, position);
}

}  // namespace Engine
