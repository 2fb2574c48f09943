#include "engine/serialization/nrbf/Document.h"

#include <utility>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

ArrayObject ArrayObject::Single(TypeSpec type, std::vector<Value> values) {
    ArrayObject array;
    array.elementType = std::move(type);
    array.lengths = {static_cast<std::int32_t>(values.size())};
    array.elements = std::move(values);
    return array;
}

bool ArrayObject::isSingle() const {
    const bool zeroBased = lowerBounds.empty() || (lowerBounds.size() == 1 && lowerBounds[0] == 0);
    return (shape == ArrayShape::Single || shape == ArrayShape::SingleOffset) && lengths.size() == 1 && zeroBased;
}

NodeId Document::Add(ClassObject object) {
    m_nodes.emplace_back(std::move(object));
    return NodeId{static_cast<std::uint32_t>(m_nodes.size() - 1)};
}

NodeId Document::Add(ArrayObject array) {
    m_nodes.emplace_back(std::move(array));
    return NodeId{static_cast<std::uint32_t>(m_nodes.size() - 1)};
}

NodeId Document::AddEnum(std::string enumClass, std::string library, std::int32_t value) {
    ClassObject object(std::move(enumClass), std::move(library));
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

std::int32_t Document::enumValue(const Value& value) const {
    const ClassObject& object = classObject(value);
    if (!object.isEnum()) {
        throw Error("object of class " + object.className + " is not an enum value");
    }
    return object.members[0].value.as<std::int32_t>();
}

}  // namespace Engine::Nrbf
