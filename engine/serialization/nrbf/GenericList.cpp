/*
 * Builds and reads the object graph of a generic list inside a Document. Add works bottom up: it
 * settles the backing array first, shared when empty and padded to capacity otherwise, then wraps
 * it in a system class object whose name embeds the element type. Elements goes the other way and
 * trusts neither the class name nor the stored size before it copies the used slots out.
 */
#include "engine/serialization/nrbf/GenericList.h"

#include <utility>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// Array kinds have no qualified name here and throw, so ClassName, MemberType and Add accept only
// class, primitive, string and object elements. A class "Game.Item" of library "Game" gives
// "Game.Item, Game".
std::string QualifiedName(const TypeSpec& type) {
  switch (type.kind) {
    case BinaryType::Class:
      return type.className + ", " + type.library;
    case BinaryType::Primitive:
      return std::string(PrimitiveTypeName(type.primitive)) + ", " + std::string(kCoreLibrary);
    case BinaryType::String:
      return "System.String, " + std::string(kCoreLibrary);
    case BinaryType::SystemClass:
      return type.className + ", " + std::string(kCoreLibrary);
    case BinaryType::Object:
      return "System.Object, " + std::string(kCoreLibrary);
    default:
      throw Error("a list element type must be a class, primitive, string or object");
  }
}

// Add calls ClassName first, which throws for array kinds, so the default branch serves Object
// elements.
TypeSpec ItemsType(const TypeSpec& element) {
  switch (element.kind) {
    case BinaryType::Class:
      return TypeSpec::Class(element.className + "[]", element.library);
    case BinaryType::Primitive:
      return TypeSpec::PrimitiveArray(element.primitive);
    case BinaryType::String:
      return TypeSpec::StringArray();
    case BinaryType::SystemClass:
      return TypeSpec::SystemClass(element.className + "[]");
    default:
      return TypeSpec::ObjectArray();
  }
}

// Doubles from 4 until the count fits: 4 elements give 4, 5 give 8 and 9 give 16.
std::size_t Capacity(std::size_t count) {
  std::size_t capacity = count == 0 ? 0 : 4;
  while (capacity < count) {
    capacity *= 2;
  }
  return capacity;
}

// A value object like `model` with every primitive zeroed and every reference null.
NodeId DefaultLike(Document& document, NodeId model) {
  ClassObject blank(document.classObject(model).className, document.classObject(model).library);
  blank.inlineValue = true;
  // A copy, because the recursive call below adds nodes to the same document while this list is
  // walked.
  const std::vector<Member> members = document.classObject(model).members;
  for (const Member& member : members) {
    Value value;
    if (member.type.kind == BinaryType::Primitive) {
      value = Value::Zero(member.type.primitive);
    } else if (member.value.isNode() && document.isClass(member.value.node()) &&
               document.classObject(member.value.node()).inlineValue) {
      // A nested value object gets a blank node of its own rather than a null, since it is part of
      // its holder's value.
      value = DefaultLike(document, member.value.node());
    }
    blank.Add(member.name, member.type, std::move(value));
  }
  return document.Add(std::move(blank));
}

// Needs at least one element unless the type is primitive, because the first one is the model for
// the blank.
Value Padding(Document& document, const TypeSpec& element, const std::vector<Value>& elements) {
  if (element.kind == BinaryType::Primitive) {
    return Value::Zero(element.primitive);
  }
  const Value& first = elements.front();
  if (first.isNode() && document.isClass(first.node()) && document.classObject(first.node()).inlineValue) {
    return DefaultLike(document, first.node());
  }
  return Null{};
}

// Scans all nodes for an empty single-dimension array of exactly this element type. Several lists
// may then point at the result, so adding elements to that array would change them all.
NodeId SharedEmptyArray(Document& document, const TypeSpec& element) {
  for (std::uint32_t index = 0; index < document.size(); ++index) {
    const NodeId id{index};
    if (document.isArray(id) && document.array(id).isSingle() && document.array(id).elements.empty() &&
        document.array(id).elementType == element) {
      return id;
    }
  }
  return document.Add(ArrayObject::Single(element, {}));
}

}  // namespace

std::string GenericList::ClassName(const TypeSpec& elementType) {
  return std::string(kListPrefix) + QualifiedName(elementType) + "]]";
}

TypeSpec GenericList::MemberType(const TypeSpec& elementType) {
  return TypeSpec::SystemClass(ClassName(elementType));
}

NodeId GenericList::Add(Document& document, const TypeSpec& elementType, std::vector<Value> elements) {
  // Taken before the padding below: five elements give a `_size` of 5 over 8 slots.
  const auto size = static_cast<std::int32_t>(elements.size());
  NodeId items;
  if (elements.empty()) {
    items = SharedEmptyArray(document, elementType);
  } else {
    const Value padding = Padding(document, elementType, elements);
    elements.resize(Capacity(elements.size()), padding);
    items = document.Add(ArrayObject::Single(elementType, std::move(elements)));
  }
  ClassObject list(ClassName(elementType), "");
  list.Add("_items", ItemsType(elementType), items).Add("_size", size).Add("_version", size);
  return document.Add(std::move(list));
}

std::vector<Value> GenericList::Elements(const Document& document, const Value& list) {
  const ClassObject& object = document.classObject(list);
  // rfind with position 0 tests only the start of the name, so it acts as a prefix check.
  if (object.className.rfind(kListPrefix, 0) != 0 || !object.isSystemClass()) {
    throw Error("object of class " + object.className + " is not a generic list");
  }
  const std::int32_t size = object.get("_size").as<std::int32_t>();
  const Value& itemsValue = object.get("_items");
  if (itemsValue.isNull() && size == 0) {
    return {};
  }
  const ArrayObject& items = document.array(itemsValue);
  // The sign is tested before the cast, which would turn a negative size into a huge unsigned one.
  if (!items.isSingle() || size < 0 || static_cast<std::size_t>(size) > items.elements.size()) {
    throw Error("list of class " + object.className + " has _size " + std::to_string(size) + " for " +
                std::to_string(items.elements.size()) + " slots");
  }
  return {items.elements.begin(), items.elements.begin() + size};
}

}  // namespace Engine::Nrbf
