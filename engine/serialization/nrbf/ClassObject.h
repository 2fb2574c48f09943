// ClassObject: one instance of a class in a document: its full type name, the full name of its
// library (empty for a system class, which lives in the core library), and its members in stream
// order, each with its declared type. `inlineValue` marks a value type (an enum, a struct): it is
// written nested inside whatever holds it and cannot be the target of a reference. An enum value is
// a ClassObject with the single Int32 member `value__`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf/TypeSpec.h"
#include "engine/serialization/nrbf/Value.h"

namespace Engine::Nrbf {

struct Member {
  std::string name;
  TypeSpec type;
  Value value;
};

class ClassObject {
 public:
  ClassObject() = default;
  ClassObject(std::string className, std::string library);

  std::string className;
  std::string library;
  bool inlineValue = false;
  std::vector<Member> members;

  // Appends a member; returns *this so a record reads as one chain of Add calls.
  ClassObject& Add(std::string name, TypeSpec type, Value value);
  // Appends a primitive member typed after its value.
  ClassObject& Add(std::string name, Value primitive);

  [[nodiscard]] const Member* find(std::string_view name) const;
  // The member's value; throws Error naming the class and member when it is absent.
  [[nodiscard]] const Value& get(std::string_view name) const;
  [[nodiscard]] bool isSystemClass() const { return library.empty(); }
  // An enum value: exactly one Int32 member named `value__`.
  [[nodiscard]] bool isEnum() const;
};

}  // namespace Engine::Nrbf
