/*
 * Builds a class record member by member and looks members up by name with a linear scan in stream
 * order.
 */
#include "engine/serialization/nrbf/ClassObject.h"

#include <utility>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

ClassObject::ClassObject(std::string name, std::string libraryName)
    : className(std::move(name)), library(std::move(libraryName)) {}

ClassObject& ClassObject::Add(std::string name, TypeSpec type, Value value) {
  members.push_back(Member{std::move(name), std::move(type), std::move(value)});
  return *this;
}

ClassObject& ClassObject::Add(std::string name, Value primitive) {
  const std::optional<PrimitiveType> type = primitive.primitiveType();
  // Strings, nulls and references carry no primitive type, so they need the overload that takes a
  // TypeSpec.
  if (!type) {
    throw Error("member " + name + " of " + className + " needs a declared type for a " +
                primitive.kindName());
  }
  return Add(std::move(name), TypeSpec::Primitive(*type), std::move(primitive));
}

// The first match wins if a name repeats. The pointer goes into the members vector, so a later Add
// may invalidate it.
const Member* ClassObject::find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) {
      return &member;
    }
  }
  return nullptr;
}

const Value& ClassObject::get(std::string_view name) const {
  if (const Member* member = find(name)) {
    return member->value;
  }
  throw Error("class " + className + " has no member " + std::string(name));
}

bool ClassObject::isEnum() const {
  // The size test comes first, so members[0] is not touched on an empty record.
  return members.size() == 1 && members[0].name == "value__" && members[0].value.is<std::int32_t>();
}

}  // namespace Engine::Nrbf
