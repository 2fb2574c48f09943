#pragma once
// Engine::Prototype: a scene or template document read once into what building it takes (see
// SceneLoader.h for the format): each object's name, place, tag, layer and parent, its component types, and
// field values already decoded. Build() makes a silent copy without looking at the JSON again, except for
// values that name objects of the copy ({"ref": id}, resolved per copy), records merged into a field's
// current value, and a template entry's "overrides". Those point into the document, which must outlive the
// prototype (a Template keeps both).
//
// Reading is strict: any fault throws one LoadError naming the file, the object, the component and the
// field, before anything is made. A copy's objects and components are made in the same order, and their
// fields set in the same order, as reading the document each time would.
#include <glm/vec2.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeDescriptor.h"

namespace Engine {

class GameObject;
class LoadContext;
class Scene;
class Template;
class Transform;

class Prototype {
 public:
  // `depth` counts the templates this one is placed in (a template that contains itself fails).
  Prototype(const nlohmann::json& document, std::string file, int depth = 0);

  // The document's objects in file order, template copies included, silent (World::Construct finishes
  // them); root objects go under `parent` when given. Throws LoadError and leaves nothing behind when a
  // value read per copy is wrong.
  [[nodiscard]] std::vector<GameObject*> Build(Scene& scene, Transform* parent) const;
  // How many objects a copy has, template copies included.
  [[nodiscard]] std::size_t objectCount() const { return objectCount_; }

 private:
  struct FieldValue {
    const TypeDescriptor* declaring = nullptr;
    const FieldDescriptor* field = nullptr;
    FieldDescriptor::Assign assign;         // decoded once
    const nlohmann::json* value = nullptr;  // read per copy when there is no `assign`
  };
  struct ComponentPart {
    const TypeDescriptor* type = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldValue> fields;
  };
  struct ObjectPart {
    std::string name;
    bool named = false;
    std::shared_ptr<const Template> copyOf;  // a template entry
    std::optional<long long> id;
    std::optional<std::size_t> parent;  // index of the parent's entry
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<glm::vec2> position;
    std::optional<float> rotation;
    std::optional<glm::vec2> scale;
    std::vector<ComponentPart> components;
    const nlohmann::json* overrides = nullptr;
  };

  void ReadObject(const nlohmann::json& data, LoadContext& context, int depth);
  void ReadProperties(ObjectPart& part, const nlohmann::json& data, LoadContext& context) const;
  void ReadComponents(ObjectPart& part, const nlohmann::json& data, LoadContext& context);
  void ReadFields(ComponentPart& component, const nlohmann::json& fields, LoadContext& context);
  void LinkParents(const std::vector<const nlohmann::json*>& data, LoadContext& context);
  void BuildInto(Scene& scene, Transform* parent, std::vector<GameObject*>& created) const;

  std::string file_;
  std::vector<ObjectPart> objects_;
  std::size_t objectCount_ = 0;
  std::size_t componentCount_ = 0;
  bool readsPerCopy_ = false;  // some value is read from the document for each copy
};

}  // namespace Engine
