/*
 * Stores nodes in a table and checks how values may refer to them. Add appends a node and returns
 * its index, and the typed accessors all go through node(), which refuses ids outside the table.
 * fits, by contrast, answers false for a bad reference instead of throwing, as it tests the node's
 * kind before fetching it.
 */
#include "engine/serialization/nrbf/Document.h"

#include <utility>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

ArrayObject ArrayObject::Single(TypeSpec type, std::vector<Value> values) {
  ArrayObject array;
  array.elementType = std::move(type);
  // The size must be read before the next line moves the values away.
  array.lengths = {static_cast<std::int32_t>(values.size())};
  array.elements = std::move(values);
  return array;
}

bool ArrayObject::isSingle() const {
  // A SingleOffset array whose only lower bound is 0 counts as single too, since it is indexed
  // just like a plain one.
  const bool zeroBased = lowerBounds.empty() || (lowerBounds.size() == 1 && lowerBounds[0] == 0);
  return (shape == ArrayShape::Single || shape == ArrayShape::SingleOffset) && lengths.size() == 1 &&
         zeroBased;
}

NodeId Document::Add(ClassObject object) {
  m_nodes.emplace_back(std::move(object));
  // The new node is last, so its index is the size minus one: the first node gets 0.
  return NodeId{static_cast<std::uint32_t>(m_nodes.size() - 1)};
}

NodeId Document::Add(ArrayObject array) {
  m_nodes.emplace_back(std::move(array));
  return NodeId{static_cast<std::uint32_t>(m_nodes.size() - 1)};
}

NodeId Document::AddEnum(std::string enumClass, std::string library, std::int32_t value) {
  ClassObject object(std::move(enumClass), std::move(library));
  // Enum values are written nested in their holder, not as targets of references.
  object.inlineValue = true;
  object.Add("value__", value);
  return Add(std::move(object));
}

const Document::Node& Document::node(NodeId id) const {
  if (!contains(id)) {
    throw Error("node " + std::to_string(id.index) + " is not in the document");
  }
  return m_nodes[id.index];
}

bool Document::isClass(NodeId id) const {
  return contains(id) && std::holds_alternative<ClassObject>(m_nodes[id.index]);
}

bool Document::isArray(NodeId id) const {
  return contains(id) && std::holds_alternative<ArrayObject>(m_nodes[id.index]);
}

const ClassObject& Document::classObject(NodeId id) const {
  if (const auto* object = std::get_if<ClassObject>(&node(id))) {
    return *object;
  }
  throw Error("node " + std::to_string(id.index) + " is an array, not a class object");
}

ClassObject& Document::classObject(NodeId id) {
  // Shares the checks of the const overload. Casting const away is valid because this object is
  // itself not const.
  return const_cast<ClassObject&>(std::as_const(*this).classObject(id));
}

const ArrayObject& Document::array(NodeId id) const {
  if (const auto* array = std::get_if<ArrayObject>(&node(id))) {
    return *array;
  }
  throw Error("node " + std::to_string(id.index) + " is a class object, not an array");
}

ArrayObject& Document::array(NodeId id) {
  return const_cast<ArrayObject&>(std::as_const(*this).array(id));
}

namespace {

// Array types can be declared as classes named after their element, such as "Foo[]".
bool IsArrayClassName(const std::string& name) {
  return name.size() >= 2 && name.compare(name.size() - 2, 2, "[]") == 0;
}

bool IsClassType(const TypeSpec& type) {
  return type.kind == BinaryType::Class || type.kind == BinaryType::SystemClass;
}

}  // namespace

// Rules out kinds of value in turn: null, primitive, anything under Object, string, class object,
// and finally array. The order matters, because node() is asked for only once the value can be
// nothing but a reference.
bool Document::fits(const TypeSpec& declared, const Value& value) const {
  if (value.isNull()) {
    return declared.kind != BinaryType::Primitive;
  }
  if (const std::optional<PrimitiveType> primitive = value.primitiveType()) {
    // An Object slot takes any primitive, while a Primitive slot needs the exact type: an Int32
    // does not fit a declared Int64.
    return declared.kind == BinaryType::Object ||
           (declared.kind == BinaryType::Primitive && declared.primitive == *primitive);
  }
  if (declared.kind == BinaryType::Object) {
    return value.isString() || contains(value.node());
  }
  if (value.isString()) {
    return declared.kind == BinaryType::String;
  }
  if (isClass(value.node())) {
    return IsClassType(declared) && !IsArrayClassName(declared.className);
  }
  // Neither a class object nor an array means the id is outside the table.
  if (!isArray(value.node())) {
    return false;
  }
  const ArrayObject& target = array(value.node());
  switch (declared.kind) {
    case BinaryType::Class:
    case BinaryType::SystemClass:
      // Only the "[]" ending is checked; the element type is not compared with the name.
      return IsArrayClassName(declared.className);
    case BinaryType::ObjectArray:
      return target.elementType.kind == BinaryType::Object;
    case BinaryType::StringArray:
      return target.elementType.kind == BinaryType::String;
    case BinaryType::PrimitiveArray:
      // The array must also have one zero-based dimension: a 2 by 3 Int32 array does not fit a
      // declared Int32 array.
      return target.elementType.kind == BinaryType::Primitive &&
             target.elementType.primitive == declared.primitive && target.isSingle();
    default:
      return false;
  }
}

std::int32_t Document::enumValue(const Value& value) const {
  const ClassObject& object = classObject(value);
  // Passing this test guarantees one Int32 member, which the index and the as call below rely on.
  if (!object.isEnum()) {
    throw Error("object of class " + object.className + " is not an enum value");
  }
  return object.members[0].value.as<std::int32_t>();
}

}  // namespace Engine::Nrbf
