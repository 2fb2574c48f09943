// ByteSink: little-endian output buffer for the writer, the mirror of ByteCursor. Writing a value
// under a primitive type it does not hold throws Error, so a document whose declared member types
// disagree with its values is refused instead of producing a stream no reader can parse.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf/TypeSpec.h"
#include "engine/serialization/nrbf/Value.h"

namespace Engine::Nrbf {

class ByteSink {
 public:
  void U8(std::uint8_t value) { m_bytes.push_back(value); }
  void I32(std::int32_t value);
  void LengthPrefixedString(std::string_view text);
  void Primitive(PrimitiveType type, const Value& value);

  [[nodiscard]] std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

 private:
  template <class T>
  void Fixed(T value);
  void Utf8Char(Char letter);

  std::vector<std::uint8_t> m_bytes;
};

}  // namespace Engine::Nrbf
