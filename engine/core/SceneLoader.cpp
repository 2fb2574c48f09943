#include "engine/core/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
using nlohmann::json;

constexpr int kMaxTemplateDepth = 8;
const std::set<std::string, std::less<>> kObjectKeys{"id",    "name",       "parent",   "active",
                                                     "tag",   "layer",      "position", "rotation",
                                                     "scale", "components", "template", "overrides"};
const std::set<std::string, std::less<>> kComponentKeys{"type", "enabled", "fields"};

struct Entry {
  const json* data;
  GameObject* root;  // the object the entry made (a template copy's root for template entries)
};

class Builder {
 public:
  Builder(std::string file, Scene& scene, int depth)
      : context_(std::move(file)), scene_(scene), depth_(depth) {}

  std::vector<GameObject*> Build(const json& document, Transform* parent) {
    try {
      if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        context_.Fail("expected a document {\"objects\": [...]}");
      const json& objects = document["objects"];
      for (const json& data : objects) CreateObject(data);
      for (const Entry& entry : entries_) LinkParent(entry, parent);
      for (const Entry& entry : entries_) ApplyProperties(entry);
      for (const Entry& entry : entries_) CreateComponents(entry);
      ApplyComponentFields();
      for (const Entry& entry : entries_) ApplyOverrides(entry);
    } catch (const LoadError&) {
      World::Get().Discard(created_);
      throw;
    }
    return created_;
  }

 private:
  void CreateObject(const json& data) {
    context_.setObject("");
    if (!data.is_object()) context_.Fail("each object must be a JSON object");
    std::string name = "GameObject";
    if (auto found = data.find("name"); found != data.end()) {
      if (!found->is_string()) context_.Fail("\"name\" must be a string");
      name = found->get<std::string>();
    }
    context_.setObject(name);
    for (const auto& [key, unused] : data.items())
      if (!kObjectKeys.contains(key)) context_.Fail("unknown key \"" + key + "\"");

    GameObject* root = nullptr;
    if (auto found = data.find("template"); found != data.end()) {
      root = BuildTemplate(*found);
      if (data.contains("name")) root->setName(name);
      if (data.contains("components"))
        context_.Fail("a template copy takes \"overrides\", not \"components\"");
    } else {
      if (data.contains("overrides")) context_.Fail("\"overrides\" applies to template copies only");
      root = World::Get().NewObject(name, scene_, nullptr, false);
      created_.push_back(root);
    }
    if (auto id = data.find("id"); id != data.end()) {
      if (!id->is_number_integer()) context_.Fail("\"id\" must be a whole number");
      context_.AddObject(id->get<long long>(), root);
    }
    entries_.push_back({&data, root});
  }

  GameObject* BuildTemplate(const json& path) {
    if (!path.is_string()) context_.Fail("\"template\" must be an asset path");
    if (depth_ >= kMaxTemplateDepth)
      context_.Fail("templates nest too deeply (a template that contains itself?)");
    std::shared_ptr<const Template> original;
    try {
      original = AssetDatabase::Get().Load<Template>(path.get<std::string>());
    } catch (const LoadError& error) {
      context_.Fail(error.what());
    }
    Builder inner(path.get<std::string>(), scene_, depth_ + 1);
    std::vector<GameObject*> copy = inner.Build(original->document(), nullptr);
    if (copy.empty()) context_.Fail("the template \"" + path.get<std::string>() + "\" has no objects");
    created_.insert(created_.end(), copy.begin(), copy.end());
    return copy.front();
  }

  void LinkParent(const Entry& entry, Transform* parent) {
    context_.setObject(entry.root->name());
    Transform* target = parent;
    if (auto found = entry.data->find("parent"); found != entry.data->end() && !found->is_null()) {
      if (!found->is_number_integer()) context_.Fail("\"parent\" must be an object id");
      target = &context_.ResolveObject(found->get<long long>())->transform();
      if (target->IsChildOf(entry.root->transform())) context_.Fail("\"parent\" makes a cycle");
    }
    if (target) entry.root->transform().SetParent(target, false);
  }

  void ApplyProperties(const Entry& entry) {
    const json& data = *entry.data;
    GameObject& object = *entry.root;
    context_.setObject(object.name());
    auto read = [&](const char* key, auto& out) {
      auto found = data.find(key);
      if (found == data.end()) return false;
      context_.setField(key);
      FieldCodec<std::remove_reference_t<decltype(out)>>::Read(*found, out, context_);
      context_.setField({});
      return true;
    };
    bool active = true;
    if (read("active", active)) object.SetActive(active);
    std::string text;
    if (read("tag", text)) {
      if (!TagsAndLayers::IsTag(text)) context_.Fail("the tag \"" + text + "\" is not declared");
      object.setTag(text);
    }
    if (read("layer", text)) {
      const int layer = TagsAndLayers::NameToLayer(text);
      if (layer < 0) context_.Fail("unknown layer \"" + text + "\"");
      object.setLayer(layer);
    }
    glm::vec2 vector{0.0f};
    if (read("position", vector)) object.transform().setLocalPosition(vector);
    float rotation = 0.0f;
    if (read("rotation", rotation)) object.transform().setLocalRotation(rotation);
    if (read("scale", vector)) object.transform().setLocalScale(vector);
  }

  void CreateComponents(const Entry& entry) {
    auto list = entry.data->find("components");
    if (list == entry.data->end()) return;
    context_.setObject(entry.root->name());
    if (!list->is_array()) context_.Fail("\"components\" must be a list");
    for (const json& data : *list) {
      if (!data.is_object() || !data.contains("type") || !data["type"].is_string())
        context_.Fail("each component needs a \"type\"");
      const std::string typeName = data["type"].get<std::string>();
      context_.setComponent(typeName);
      for (const auto& [key, unused] : data.items())
        if (!kComponentKeys.contains(key)) context_.Fail("unknown key \"" + key + "\"");
      const TypeDescriptor* type = TypeRegistry::Get().Find(typeName);
      if (!type) context_.Fail("unknown component type");
      if (!type->factory) context_.Fail("an abstract type cannot be created");
      Component* component = entry.root->AddComponent(*type);
      if (auto enabled = data.find("enabled"); enabled != data.end()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!enabled->is_boolean() || !behaviour) context_.Fail("\"enabled\" is a boolean of behaviours");
        behaviour->setEnabled(enabled->get<bool>());
      }
      components_.push_back({&data, component});
    }
  }

  // Every component exists before any field is read, so references can name any object's components.
  void ApplyComponentFields() {
    for (const auto& [data, component] : components_) {
      context_.setObject(component->gameObject().name());
      context_.setComponent(component->type()->name);
      if (auto fields = data->find("fields"); fields != data->end())
        component->type()->ApplyFields(*component, *fields, context_);
    }
  }

  void ApplyOverrides(const Entry& entry) {
    context_.setObject(entry.root->name());
    auto overrides = entry.data->find("overrides");
    if (overrides == entry.data->end()) return;
    if (!overrides->is_object()) context_.Fail("\"overrides\" maps component types to fields");
    for (const auto& [typeName, fields] : overrides->items()) {
      context_.setComponent(typeName);
      const TypeDescriptor* type = TypeRegistry::Get().Find(typeName);
      if (!type) context_.Fail("unknown component type");
      Component* target = nullptr;
      for (const auto& component : entry.root->components())
        if (component->type() && component->type()->IsA(*type)) target = component.get();
      if (!target) context_.Fail("the template copy has no such component");
      target->type()->ApplyFields(*target, fields, context_);
    }
  }

 private:
  LoadContext context_;
  Scene& scene_;
  int depth_;
  std::vector<Entry> entries_;
  std::vector<std::pair<const json*, Component*>> components_;
  std::vector<GameObject*> created_;
};
}  // namespace

std::vector<GameObject*> SceneLoader::Build(const nlohmann::json& document, const std::string& file,
                                            Scene& scene, Transform* parent) {
  Builder builder(file, scene, 0);
  return builder.Build(document, parent);
}

nlohmann::json SceneLoader::ReadDocument(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file + ": cannot open the file");
  json document = json::parse(in, nullptr, false);
  if (document.is_discarded()) throw LoadError(file + ": not valid JSON");
  return document;
}

}  // namespace Engine
