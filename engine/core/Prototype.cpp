/*
 * Turns a scene or template document into parts once, then makes copies from those parts. The
 * constructor reads in passes: entries with their templates and ids, parent links, properties,
 * component types, field values and last the overrides. The passes rely on objects_ and the JSON
 * list having the same order. Build runs BuildInto, which goes down through template entries and
 * appends to one shared list, so a LoadError at any depth can discard everything made so far.
 * BuildInto also works in stages: objects exist before they are linked, and components before
 * their fields are set.
 */
#include "engine/core/Prototype.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
using nlohmann::json;

constexpr int kMaxTemplateDepth = 8;
// ReadObject rejects keys that are not in this set, so a new key must be added here as well as
// where it is read.
const std::set<std::string, std::less<>> kObjectKeys{"id",    "name",       "parent",   "active",
                                                     "tag",   "layer",      "position", "rotation",
                                                     "scale", "components", "template", "overrides"};
const std::set<std::string, std::less<>> kComponentKeys{"type", "enabled", "fields"};

// Whether a value names objects of the file ({"ref": id}, also inside a binding, list or record).
bool NamesObjects(const json& value) {
  // The key alone decides, whatever its value. A list such as [{"ref": 3}, 5] counts too, because
  // the search goes down through lists and records and stops at the first hit.
  if (value.is_object() && value.contains("ref")) return true;
  if (!value.is_structured()) return false;
  for (const json& item : value)
    if (NamesObjects(item)) return true;
  return false;
}
}  // namespace

Prototype::Prototype(const json& document, std::string file, int depth) : file_(std::move(file)) {
  LoadContext context(file_);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    context.Fail("expected a document {\"objects\": [...]}");
  const json& objects = document["objects"];
  std::vector<const json*> data;
  for (const json& object : objects) {
    ReadObject(object, context, depth);
    data.push_back(&object);
  }
  // Runs once all entries are read, so a parent may stand later in the file than its child.
  LinkParents(data, context);
  // Values are decoded in the order building reads them: every object's place first, then every
  // component's fields (so assets load in the same order too).
  for (std::size_t i = 0; i < objects_.size(); ++i) ReadProperties(objects_[i], *data[i], context);
  for (std::size_t i = 0; i < objects_.size(); ++i) ReadComponents(objects_[i], *data[i], context);
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    auto list = data[i]->find("components");
    if (list == data[i]->end()) continue;
    ObjectPart& part = objects_[i];
    context.setObject(part.name);
    std::size_t index = 0;
    for (const json& component : *list) {
      // ReadComponents added one part per list item or threw, so counting along the list finds the
      // matching part.
      ComponentPart& target = part.components[index++];
      context.setComponent(target.type->name);
      if (auto fields = component.find("fields"); fields != component.end())
        ReadFields(target, *fields, context);
    }
  }
  // Only the type names are checked here. The fields of an override are read at build time against
  // the finished template copy, which is why one override is enough to make the prototype read per
  // copy.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (auto overrides = data[i]->find("overrides"); overrides != data[i]->end()) {
      context.setObject(objects_[i].name);
      if (!overrides->is_object()) context.Fail("\"overrides\" maps component types to fields");
      for (const auto& [typeName, unused] : overrides->items()) {
        context.setComponent(typeName);
        if (!TypeRegistry::Get().Find(typeName)) context.Fail("unknown component type");
      }
      objects_[i].overrides = &*overrides;
      readsPerCopy_ = true;
    }
  }
}

void Prototype::ReadObject(const json& data, LoadContext& context, int depth) {
  context.setObject("");
  if (!data.is_object()) context.Fail("each object must be a JSON object");
  ObjectPart part;
  part.name = "GameObject";
  if (auto found = data.find("name"); found != data.end()) {
    if (!found->is_string()) context.Fail("\"name\" must be a string");
    part.name = found->get<std::string>();
    // Tells a given name from the default one: a template copy without a name of its own keeps the
    // name its template gave it.
    part.named = true;
  }
  context.setObject(part.name);
  for (const auto& [key, unused] : data.items())
    if (!kObjectKeys.contains(key)) context.Fail("unknown key \"" + key + "\"");

  if (auto found = data.find("template"); found != data.end()) {
    if (!found->is_string()) context.Fail("\"template\" must be an asset path");
    // The outermost document has depth 0 and each nested template adds one, so entries at depths 0
    // to 7 may place a template and one at depth 8 fails. This ends the recursion of a template
    // that contains itself.
    if (depth >= kMaxTemplateDepth)
      context.Fail("templates nest too deeply (a template that contains itself?)");
    const std::string path = found->get<std::string>();
    try {
      part.copyOf = AssetDatabase::Get().Load<Template>(path);
    } catch (const LoadError& error) {
      // Wraps the inner error, so the message names the place in this file first and then the
      // fault in the template.
      context.Fail(error.what());
    }
    const Prototype& inner = part.copyOf->prototype(depth + 1);
    // BuildInto takes the first object of a copy as the entry's root, so a template must supply at
    // least one.
    if (inner.objectCount() == 0) context.Fail("the template \"" + path + "\" has no objects");
    if (data.contains("components")) context.Fail("a template copy takes \"overrides\", not \"components\"");
    // Counts what a copy really makes: one plain object and a template of three objects give 4.
    // Build reserves its list with this number.
    objectCount_ += inner.objectCount();
  } else {
    if (data.contains("overrides")) context.Fail("\"overrides\" applies to template copies only");
    ++objectCount_;
  }
  if (auto id = data.find("id"); id != data.end()) {
    if (!id->is_number_integer()) context.Fail("\"id\" must be a whole number");
    part.id = id->get<long long>();
    // Entries without an id hold an empty optional, which never equals the id just read, so they
    // cannot clash.
    for (const ObjectPart& earlier : objects_)
      if (earlier.id == part.id) context.Fail("the id " + std::to_string(*part.id) + " is used twice");
  }
  objects_.push_back(std::move(part));
}

void Prototype::LinkParents(const std::vector<const json*>& data, LoadContext& context) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    ObjectPart& part = objects_[i];
    context.setObject(part.name);
    auto found = data[i]->find("parent");
    if (found == data[i]->end() || found->is_null()) continue;
    if (!found->is_number_integer()) context.Fail("\"parent\" must be an object id");
    const long long id = found->get<long long>();
    for (std::size_t j = 0; j < objects_.size(); ++j)
      if (objects_[j].id == id) part.parent = j;
    if (!part.parent) context.Fail("references the missing object id " + std::to_string(id));
    // Objects are linked in file order: a parent chain that comes back to this entry is a cycle.
    std::optional<std::size_t> above = part.parent;
    // Entries after this one have no links yet, so the walk stops there and a cycle is found at
    // its last entry in file order. If entry 0 names 1 and entry 1 names 0, the walk for 0 stops
    // at 1; the walk for 1 goes to 0, then back to 1, and fails.
    for (std::size_t steps = 0; above && steps <= objects_.size(); ++steps) {
      if (*above == i) context.Fail("\"parent\" makes a cycle");
      above = *above < i ? objects_[*above].parent : std::nullopt;
    }
  }
}

void Prototype::ReadProperties(ObjectPart& part, const json& data, LoadContext& context) const {
  context.setObject(part.name);
  // A missing key leaves the optional empty, and BuildInto then skips that setter. This is how a
  // template copy keeps its template's value for whatever the entry doesn't mention.
  auto read = [&](const char* key, auto& out) {
    auto found = data.find(key);
    if (found == data.end()) return;
    context.setField(key);
    typename std::remove_reference_t<decltype(out)>::value_type value{};
    FieldCodec<decltype(value)>::Read(*found, value, context);
    context.setField({});
    out = value;
  };
  read("active", part.active);
  read("tag", part.tag);
  if (part.tag && !TagsAndLayers::IsTag(*part.tag))
    context.Fail("the tag \"" + *part.tag + "\" is not declared");
  // The document gives the layer by name, while the part stores its number; a negative result
  // means the name is unknown.
  std::optional<std::string> layer;
  read("layer", layer);
  if (layer) {
    part.layer = TagsAndLayers::NameToLayer(*layer);
    if (*part.layer < 0) context.Fail("unknown layer \"" + *layer + "\"");
  }
  read("position", part.position);
  read("rotation", part.rotation);
  read("scale", part.scale);
}

void Prototype::ReadComponents(ObjectPart& part, const json& data, LoadContext& context) {
  auto list = data.find("components");
  if (list == data.end()) return;
  context.setObject(part.name);
  if (!list->is_array()) context.Fail("\"components\" must be a list");
  for (const json& component : *list) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
      context.Fail("each component needs a \"type\"");
    const std::string typeName = component["type"].get<std::string>();
    context.setComponent(typeName);
    for (const auto& [key, unused] : component.items())
      if (!kComponentKeys.contains(key)) context.Fail("unknown key \"" + key + "\"");
    ComponentPart made;
    made.type = TypeRegistry::Get().Find(typeName);
    if (!made.type) context.Fail("unknown component type");
    if (!made.type->factory) context.Fail("an abstract type cannot be created");
    if (auto enabled = component.find("enabled"); enabled != component.end()) {
      // BuildInto casts the component to a Behaviour reference to apply this flag, so other types
      // must be turned away here.
      const TypeDescriptor* behaviour = TypeOf<Behaviour>::descriptor;
      if (!enabled->is_boolean() || !behaviour || !made.type->IsA(*behaviour))
        context.Fail("\"enabled\" is a boolean of behaviours");
      made.enabled = enabled->get<bool>();
    }
    part.components.push_back(std::move(made));
    ++componentCount_;
  }
}

void Prototype::ReadFields(ComponentPart& component, const json& fields, LoadContext& context) {
  if (!fields.is_object()) context.Fail("\"fields\" must be an object");
  for (const auto& [fieldName, value] : fields.items()) {
    context.setField(fieldName);
    FieldValue field;
    // The declaring type is kept with the field because BuildInto asks that type, not the
    // component's own, for the owner pointer handed to the field.
    field.field = component.type->FindField(fieldName, &field.declaring);
    if (!field.field) context.Fail("unknown field of " + component.type->name);
    // A record is merged into the field's current value, and references name the copy's own objects:
    // both are read per copy. Everything else is decoded now and assigned to each copy.
    if (field.field->decode && field.field->kind != FieldKind::Struct && !NamesObjects(value))
      field.assign = field.field->decode(value, context);
    else
      field.value = &value;
    readsPerCopy_ = readsPerCopy_ || !field.assign;
    component.fields.push_back(std::move(field));
  }
  context.setField({});
}

std::vector<GameObject*> Prototype::Build(Scene& scene, Transform* parent) const {
  std::vector<GameObject*> created;
  created.reserve(objectCount_);
  try {
    BuildInto(scene, parent, created);
  } catch (const LoadError&) {
    // BuildInto fills the list as it goes, so after a failure it holds the objects made up to
    // then, those of nested templates included.
    World::Get().Discard(created);
    throw;
  }
  return created;
}

void Prototype::BuildInto(Scene& scene, Transform* parent, std::vector<GameObject*>& created) const {
  World& world = World::Get();
  std::vector<GameObject*> roots;
  roots.reserve(objects_.size());
  for (const ObjectPart& part : objects_) {
    if (part.copyOf) {
      // Marks where the copy's objects begin in the shared list. With 2 objects already there and
      // a template of 3, the root is created[2] and the list grows to 5.
      const std::size_t first = created.size();
      part.copyOf->prototype().BuildInto(scene, nullptr, created);
      roots.push_back(created[first]);
      if (part.named) roots.back()->setName(part.name);
    } else {
      roots.push_back(world.NewObject(part.name, scene, nullptr, false));
      created.push_back(roots.back());
    }
  }
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    // Parent indexes point into roots, which is complete by now, so links to later entries work.
    // Entries without a parent go under the caller's parent, if there is one.
    Transform* target = objects_[i].parent ? &roots[*objects_[i].parent]->transform() : parent;
    if (target) roots[i]->transform().SetParent(target, false);
  }
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const ObjectPart& part = objects_[i];
    GameObject& object = *roots[i];
    if (part.active) object.SetActive(*part.active);
    if (part.tag) object.setTag(*part.tag);
    if (part.layer) object.setLayer(*part.layer);
    if (part.position) object.transform().setLocalPosition(*part.position);
    if (part.rotation) object.transform().setLocalRotation(*part.rotation);
    if (part.scale) object.transform().setLocalScale(*part.scale);
  }
  // One flat list over all entries. The field loop below counts through it with a single index, so
  // both loops must visit objects and components in the same order.
  std::vector<Component*> components;
  components.reserve(componentCount_);
  for (std::size_t i = 0; i < objects_.size(); ++i)
    for (const ComponentPart& part : objects_[i].components) {
      Component* component = roots[i]->AddComponent(*part.type);
      if (part.enabled) dynamic_cast<Behaviour&>(*component).setEnabled(*part.enabled);
      components.push_back(component);
    }

  // References resolve against this copy's objects, and faults read per copy name where they are.
  std::optional<LoadContext> context;
  // Ids belong to one document: a nested template resolves its own in its own BuildInto call. An
  // id on a template entry stands for the root of that copy.
  if (readsPerCopy_) {
    context.emplace(file_);
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i].id) context->AddObject(*objects_[i].id, roots[i]);
  }
  std::size_t index = 0;
  for (const ObjectPart& object : objects_)
    for (const ComponentPart& part : object.components) {
      Component& component = *components[index++];
      for (const FieldValue& field : part.fields) {
        void* owner = field.declaring->owner(&component);
        if (field.assign) {
          field.assign(owner);
          continue;
        }
        // The context exists here, because a field without an assign function has set
        // readsPerCopy_.
        context->setObject(component.gameObject().name());
        context->setComponent(part.type->name);
        context->setField(field.field->name);
        field.field->load(owner, *field.value, *context);
      }
    }
  // Comes last, so overrides replace the values the template copy was built with.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i].overrides) continue;
    context->setObject(roots[i]->name());
    for (const auto& [typeName, fields] : objects_[i].overrides->items()) {
      context->setComponent(typeName);
      const TypeDescriptor* type = TypeRegistry::Get().Find(typeName);
      Component* target = nullptr;
      // A base type's name also matches a derived component, and with several matches the last one
      // is taken.
      for (const auto& component : roots[i]->components())
        if (component->type() && component->type()->IsA(*type)) target = component.get();
      if (!target) context->Fail("the template copy has no such component");
      target->type()->ApplyFields(*target, fields, *context);
    }
  }
}

}  // namespace Engine
