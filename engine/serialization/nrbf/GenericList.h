// GenericList: System.Collections.Generic.List`1 objects as the core library serializes them: a
// system class named after its element type's assembly-qualified name, with the members `_items`
// (an array whose length is the capacity), `_size` (the element count) and `_version` (a change
// counter). Add builds one the way a list filled by Add calls looks; Elements reads one back with
// every part checked, so a mapping of game lists is one call each way.
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/nrbf/Document.h"

namespace Engine::Nrbf {

class GenericList {
 public:
  // "System.Collections.Generic.List`1[[T, library]]" for the element type.
  [[nodiscard]] static std::string ClassName(const TypeSpec& elementType);
  // The declared type of a member holding such a list.
  [[nodiscard]] static TypeSpec MemberType(const TypeSpec& elementType);

  // A new list node. Capacity is 0 for no elements, else 4, 8, 16, ... as Add grows it; an empty
  // list shares the document's empty array of its element type, as all empty lists of one element
  // type share one array in the reference. Unused slots hold null for reference elements and the
  // default value for primitives and value objects (modelled on the first element). `_version` is
  // the element count, one change per Add.
  static NodeId Add(Document& document, const TypeSpec& elementType, std::vector<Value> elements);

  // The first `_size` elements of a list value; throws Error when the value is not such a list
  // or its size does not fit its array.
  [[nodiscard]] static std::vector<Value> Elements(const Document& document, const Value& list);
};

}  // namespace Engine::Nrbf
