#pragma once
// Engine::Template: a reusable object tree (a prefab) read from a JSON file in the assets folder, in the
// same format as a scene. Instantiate() builds a fresh copy: object references inside the template point
// at the new copies, Awake and OnEnable run in the template's file order, and the copy's root is placed
// under `parent` at the world `position`. The document is compiled into a Prototype on the first copy
// (errors surface then, as before a copy is made) and again after the asset cache was cleared, since the
// decoded values hold assets.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Prototype.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class Template : public Asset {
 public:
  explicit Template(nlohmann::json document) : document_(std::move(document)) {}
  [[nodiscard]] const nlohmann::json& document() const { return document_; }
  // `depth` counts the templates this one is placed in, while an outer one is compiled.
  [[nodiscard]] const Prototype& prototype(int depth = 0) const;
  // A silent copy (see Prototype::Build); World::Construct finishes it.
  [[nodiscard]] std::vector<GameObject*> Build(Scene& scene, Transform* parent) const {
    return prototype().Build(scene, parent);
  }

 private:
  nlohmann::json document_;
  mutable std::unique_ptr<const Prototype> prototype_;
  mutable std::uint64_t prototypeStamp_ = 0;
};

// Builds a copy of the template; answers its root. A template that fails to build throws LoadError and
// leaves nothing behind.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr, glm::vec2 position = {0, 0});
GameObject* Instantiate(const AssetRef<Template>& original, Transform* parent = nullptr,
                        glm::vec2 position = {0, 0});

}  // namespace Engine
