/*
 * Defines the destructor where GameObject is complete, as the owning pointers need, and lists the
 * live objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> live;
  for (const auto& object : objects_)
    if (object) live.push_back(object.get());
  return live;
}

}  // namespace Engine
