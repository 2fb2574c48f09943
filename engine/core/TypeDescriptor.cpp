/*
 * Finds component types by name and reads, sets or calls their described members. FindField and
 * FindMessage walk from the derived type to its bases and also report the declaring type, whose
 * owner function then converts the component to the pointer the accessor expects. ApplyFields,
 * SetNumber and Invoke all follow that path. The registry owns the descriptors.
 */
#include "engine/core/TypeDescriptor.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace Engine {

// A type counts as being itself.
bool TypeDescriptor::IsA(const TypeDescriptor& other) const {
  for (const TypeDescriptor* type = this; type; type = type->base())
    if (type == &other) return true;
  return false;
}

// The nearest declaration wins. When nothing matches, `declaring` is left as it was, so it may be
// read only after a non-null result.
const FieldDescriptor* TypeDescriptor::FindField(std::string_view fieldName,
                                                 const TypeDescriptor** declaring) const {
  for (const TypeDescriptor* type = this; type; type = type->base()) {
    for (const auto& field : type->fields) {
      if (field.name != fieldName) continue;
      if (declaring) *declaring = type;
      return &field;
    }
  }
  return nullptr;
}

const MessageDescriptor* TypeDescriptor::FindMessage(std::string_view messageName,
                                                     const TypeDescriptor** declaring) const {
  for (const TypeDescriptor* type = this; type; type = type->base()) {
    for (const auto& message : type->messages) {
      if (message.name != messageName) continue;
      if (declaring) *declaring = type;
      return &message;
    }
  }
  return nullptr;
}

void TypeDescriptor::ApplyFields(Component& component, const nlohmann::json& values,
                                 LoadContext& context) const {
  if (!values.is_object()) context.Fail("\"fields\" must be an object");
  // Values are applied one by one in the JSON object's key order, so a failure leaves the earlier
  // ones already set.
  for (const auto& [fieldName, value] : values.items()) {
    // Set before the lookup, so that a failure on an unknown name has the field in its context
    // too.
    context.setField(fieldName);
    const TypeDescriptor* declaring = nullptr;
    const FieldDescriptor* field = FindField(fieldName, &declaring);
    if (!field) context.Fail("unknown field of " + name);
    // The cast must come from the declaring type, not from this one, because the accessor treats
    // the void pointer as exactly that class.
    field->load(declaring->owner(&component), value, context);
  }
  context.setField({});
}

bool TypeDescriptor::SetNumber(Component& component, std::string_view fieldName, float value) const {
  const TypeDescriptor* declaring = nullptr;
  const FieldDescriptor* field = FindField(fieldName, &declaring);
  // A field that exists but is not numeric has no setNumber and also answers false.
  if (!field || !field->setNumber) return false;
  field->setNumber(declaring->owner(&component), value);
  return true;
}

bool TypeDescriptor::Invoke(Component& component, std::string_view messageName,
                            const MessageArg& argument) const {
  const TypeDescriptor* declaring = nullptr;
  const MessageDescriptor* message = FindMessage(messageName, &declaring);
  if (!message) return false;
  message->invoke(declaring->owner(&component), argument);
  return true;
}

TypeRegistry& TypeRegistry::Get() {
  // Created on first use, so registrations in other files can run before this file's statics are
  // initialised.
  static TypeRegistry registry;
  return registry;
}

TypeDescriptor& TypeRegistry::Add(std::string name) {
  if (types_.contains(name)) {
    std::fprintf(stderr, "TypeRegistry: the type name \"%s\" is registered twice\n", name.c_str());
    std::abort();
  }
  auto descriptor = std::make_unique<TypeDescriptor>();
  descriptor->name = name;
  // Taken before the move below empties the pointer. The descriptor lives on the heap, so its
  // address stays valid as more types are added.
  TypeDescriptor& raw = *descriptor;
  types_.emplace(std::move(name), std::move(descriptor));
  return raw;
}

const TypeDescriptor* TypeRegistry::Find(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

std::vector<const TypeDescriptor*> TypeRegistry::All() const {
  std::vector<const TypeDescriptor*> all;
  // The map is ordered, so the result is sorted by type name.
  for (const auto& [name, type] : types_) all.push_back(type.get());
  return all;
}

}  // namespace Engine
