// ByteCursor: bounded little-endian reading of an untrusted byte buffer. Every read checks the
// remaining length first and throws Error with the offset of the field that does not fit, so no
// caller ever reads past the end or sizes an allocation from an unchecked length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/serialization/nrbf/TypeSpec.h"
#include "engine/serialization/nrbf/Value.h"

namespace Engine::Nrbf {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  [[nodiscard]] std::size_t offset() const { return m_offset; }
  [[nodiscard]] std::size_t remaining() const { return m_bytes.size() - m_offset; }

  std::uint8_t U8();
  std::int32_t I32();
  // A count or length: non-negative, else Error naming `what`.
  std::int32_t Count(const char* what);
  // LengthPrefixedString: 7-bit varint byte length (at most 5 bytes, at most INT32_MAX), then UTF-8.
  std::string LengthPrefixedString();
  Value Primitive(PrimitiveType type);
  // Smallest encoded size of one value of the type: bounds arrays before they are allocated.
  [[nodiscard]] static std::size_t MinimumSize(PrimitiveType type);

  [[noreturn]] void Fail(const std::string& message) const;
  [[noreturn]] void FailAt(const std::string& message, std::size_t offset) const;

 private:
  void Need(std::size_t count, const char* what) const;
  template <class T>
  T Fixed();
  Char Utf8Char();

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_offset = 0;
};

}  // namespace Engine::Nrbf
