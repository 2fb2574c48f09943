// ArrayObject: one array of a document. `elementType` is the declared element type; `lengths` has
// one entry per dimension (one for a single-dimension or jagged array) and `lowerBounds` is either
// empty (all zero) or has one entry per dimension. `elements` holds every element in row-major order,
// so its size is the product of `lengths`. A jagged array's elements are references to arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/nrbf/TypeSpec.h"
#include "engine/serialization/nrbf/Value.h"

namespace Engine::Nrbf {

// Numbering fixed by the format (BinaryArrayTypeEnumeration).
enum class ArrayShape : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

struct ArrayObject {
  ArrayShape shape = ArrayShape::Single;
  TypeSpec elementType;
  std::vector<std::int32_t> lengths;
  std::vector<std::int32_t> lowerBounds;
  std::vector<Value> elements;

  // A zero-based one-dimension array of the given element type.
  [[nodiscard]] static ArrayObject Single(TypeSpec elementType, std::vector<Value> elements);
  [[nodiscard]] bool isSingle() const;
};

}  // namespace Engine::Nrbf
