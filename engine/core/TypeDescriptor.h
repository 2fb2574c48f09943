#pragma once
// Engine::TypeDescriptor and TypeRegistry: what the engine knows of each component type.
//
// A descriptor gives the type's name (as scene data spells it), its base type, a factory, its
// scene-data fields and its named messages. One descriptor serves scene loading, templates, animation
// property curves, named messages and animation events. Descriptors are registered once per class, at
// static initialisation, by the one-line ENGINE_REGISTER_TYPE beside the class (see TypeBuilder.h);
// the registry is complete before main() runs and is read-only afterwards.
//
// Lookups follow the base chain: a field or message of a base type is found on a derived type, and a
// derived type's registration of the same name wins.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MessageArg.h"

namespace Engine {

class Component;
class LoadContext;

enum class FieldKind : std::uint8_t {
  Int,
  Float,
  Bool,
  String,
  Enum,
  Vector2,
  Color,
  Curve,
  LayerMask,
  Asset,
  ObjectRef,
  EventBinding,
  Struct,
  List,
};

// One scene-data field. The accessors take the owner already cast to the declaring type (see
// TypeDescriptor::Owner), so a base type's fields work on derived objects.
struct FieldDescriptor {
  std::string name;
  FieldKind kind = FieldKind::Int;
  std::function<void(void* owner, const nlohmann::json& value, const LoadContext& context)> load;
  // Numeric fields (int, float, bool, enum) can be driven by animation curves; null for the others.
  std::function<void(void* owner, float value)> setNumber;
  std::function<float(const void* owner)> getNumber;
  // Colour fields, for animated colours; null for the others.
  std::function<void(void* owner, const Color& value)> setColor;
  // Reads a value once into a setter that assigns it, for animation keys written again and again
  // (the JSON is not decoded, nor an asset looked up, each time); null for fields that cannot be copied.
  using Assign = std::function<void(void* owner)>;
  std::function<Assign(const nlohmann::json& value, const LoadContext& context)> decode;
};

struct MessageDescriptor {
  std::string name;
  std::function<void(void* owner, const MessageArg& argument)> invoke;
};

class TypeDescriptor {
 public:
  std::string name;
  // Resolved on use: registrations run in an unspecified order across files.
  const TypeDescriptor* (*baseGetter)() = nullptr;
  std::function<std::unique_ptr<Component>()> factory;  // null for abstract types
  std::function<void*(Component*)> owner;               // Component* -> pointer to this exact type
  std::vector<FieldDescriptor> fields;
  std::vector<MessageDescriptor> messages;

  [[nodiscard]] const TypeDescriptor* base() const { return baseGetter ? baseGetter() : nullptr; }
  [[nodiscard]] bool IsA(const TypeDescriptor& other) const;
  // Searches this type, then its bases. The descriptor returned is the one that declares the field.
  [[nodiscard]] const FieldDescriptor* FindField(std::string_view fieldName,
                                                 const TypeDescriptor** declaring) const;
  [[nodiscard]] const MessageDescriptor* FindMessage(std::string_view messageName,
                                                     const TypeDescriptor** declaring) const;

  // Applies a JSON object of field values; an unknown field or a wrong value throws LoadError.
  void ApplyFields(Component& component, const nlohmann::json& values, LoadContext& context) const;
  // Sets a numeric field by name (animation curves); false when there is no such numeric field.
  bool SetNumber(Component& component, std::string_view fieldName, float value) const;
  // Calls a named message on the component; false when the type has no such message.
  bool Invoke(Component& component, std::string_view messageName, const MessageArg& argument) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  // Registration happens at static initialisation; a duplicate name is a programming error and aborts.
  TypeDescriptor& Add(std::string name);
  [[nodiscard]] const TypeDescriptor* Find(std::string_view name) const;
  [[nodiscard]] std::vector<const TypeDescriptor*> All() const;

 private:
  std::map<std::string, std::unique_ptr<TypeDescriptor>, std::less<>> types_;
};

// TypeOf<T>::descriptor is set by T's registration; null for unregistered types.
template <typename T>
struct TypeOf {
  static inline const TypeDescriptor* descriptor = nullptr;
};

}  // namespace Engine
