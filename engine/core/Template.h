#pragma once
// Engine::Template: a reusable object tree (a prefab) read from a JSON file in the assets folder, in the
// same format as a scene. Instantiate() builds a fresh copy: object references inside the template point
// at the new copies, Awake and OnEnable run in the template's file order, and the copy's root is placed
// under `parent` at the world `position`.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/AssetDatabase.h"

namespace Engine {

class GameObject;
class Transform;

class Template : public Asset {
 public:
  explicit Template(nlohmann::json document) : document_(std::move(document)) {}
  [[nodiscard]] const nlohmann::json& document() const { return document_; }

 private:
  nlohmann::json document_;
};

// Builds a copy of the template; answers its root. A template that fails to build throws LoadError and
// leaves nothing behind.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr, glm::vec2 position = {0, 0});
GameObject* Instantiate(const AssetRef<Template>& original, Transform* parent = nullptr,
                        glm::vec2 position = {0, 0});

}  // namespace Engine
