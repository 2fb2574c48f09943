// Document: an MS-NRBF object graph held as a table of nodes (class objects and arrays) that values
// refer to by NodeId, so shared and cyclic graphs need no ownership games. `root` names the graph's
// root node. Node ids are indices into the table and stay valid while the document lives; adding
// nodes may move existing ones, so hold NodeIds, not references, across Add calls. The accessors
// throw Error when a value or id is not the kind of node asked for, which lets a mapping of game
// classes read a document with plain calls and turn any mismatch into one load failure.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/serialization/nrbf/ArrayObject.h"
#include "engine/serialization/nrbf/ClassObject.h"
#include "engine/serialization/nrbf/Value.h"

namespace Engine::Nrbf {

class Document {
 public:
  using Node = std::variant<ClassObject, ArrayObject>;

  NodeId root;

  NodeId Add(ClassObject object);
  NodeId Add(ArrayObject array);
  // An inline enum value object of the given enum class.
  NodeId AddEnum(std::string enumClass, std::string library, std::int32_t value);

  [[nodiscard]] std::size_t size() const { return m_nodes.size(); }
  [[nodiscard]] bool contains(NodeId id) const { return id.index < m_nodes.size(); }
  [[nodiscard]] const Node& node(NodeId id) const;
  [[nodiscard]] bool isClass(NodeId id) const;
  [[nodiscard]] bool isArray(NodeId id) const;

  [[nodiscard]] ClassObject& classObject(NodeId id);
  [[nodiscard]] const ClassObject& classObject(NodeId id) const;
  [[nodiscard]] ArrayObject& array(NodeId id);
  [[nodiscard]] const ArrayObject& array(NodeId id) const;
  // The class object or array a value refers to; throws Error on null or any other kind.
  [[nodiscard]] const ClassObject& classObject(const Value& value) const { return classObject(value.node()); }
  [[nodiscard]] const ArrayObject& array(const Value& value) const { return array(value.node()); }
  [[nodiscard]] ClassObject& classObject(const Value& value) { return classObject(value.node()); }
  [[nodiscard]] ArrayObject& array(const Value& value) { return array(value.node()); }
  // Whether a member or element declared `declared` may hold `value`. Class types stay open to
  // subclasses, so for them only the kind of node is checked (object, or array for "T[]").
  [[nodiscard]] bool fits(const TypeSpec& declared, const Value& value) const;
  // The numeric value of an enum value object; throws Error when the value is not one.
  [[nodiscard]] std::int32_t enumValue(const Value& value) const;

 private:
  std::vector<Node> m_nodes;
};

}  // namespace Engine::Nrbf
