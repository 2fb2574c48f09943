/*
 * Builds, inspects and compares the variant that holds one document value. The variant's index
 * drives most of it: the index gives the primitive type code and picks the name used in error
 * messages. The order of the alternatives in Value::Storage, the constants below and the name
 * table must therefore change together.
 */
#include "engine/serialization/nrbf/Value.h"

#include <array>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

namespace {

// The storage alternatives after Null follow the format's primitive numbering, which skips 4.
constexpr std::size_t kFirstPrimitive = 1;
// Index 15 is UInt64, whose format code is 16; the string and node alternatives come after it.
constexpr std::size_t kLastPrimitive = 15;
constexpr std::size_t kFirstAfterGap = 4;

// Indexed by the variant's index, so the order must match Storage. A surplus name fails to
// compile, but a missing one would leave a null pointer at the end.
constexpr std::array<const char*, std::variant_size_v<Value::Storage>> kKindNames = {
    "null",  "Boolean", "Byte",     "Char",     "Decimal", "Double", "Int16",  "Int32",  "Int64",
    "SByte", "Single",  "TimeSpan", "DateTime", "UInt16",  "UInt32", "UInt64", "String", "object"};

}  // namespace

std::string Char::utf8() const {
  std::string text;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // Three-byte form: 0x20AC becomes E2 82 AC, taking the top 4 bits, the middle 6 and the low 6.
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return text;
}

Value Value::String(std::string text) {
  Value value;
  value.m_storage = std::make_shared<const std::string>(std::move(text));
  return value;
}

Value Value::Zero(PrimitiveType type) {
  // The exact C++ type of each returned expression selects the variant alternative, hence the
  // braces with explicit widths: a plain 0 would be stored as Int32 whatever type was asked for.
  switch (type) {
    case PrimitiveType::Boolean:
      return false;
    case PrimitiveType::Byte:
      return std::uint8_t{0};
    case PrimitiveType::Char:
      return Char{};
    case PrimitiveType::Decimal:
      return Decimal{"0"};
    case PrimitiveType::Double:
      return 0.0;
    case PrimitiveType::Int16:
      return std::int16_t{0};
    case PrimitiveType::Int32:
      return std::int32_t{0};
    case PrimitiveType::Int64:
      return std::int64_t{0};
    case PrimitiveType::SByte:
      return std::int8_t{0};
    case PrimitiveType::Single:
      return 0.0F;
    case PrimitiveType::TimeSpan:
      return TimeSpan{};
    case PrimitiveType::DateTime:
      return DateTime{};
    case PrimitiveType::UInt16:
      return std::uint16_t{0};
    case PrimitiveType::UInt32:
      return std::uint32_t{0};
    case PrimitiveType::UInt64:
      return std::uint64_t{0};
  }
  return Null{};
}

std::optional<PrimitiveType> Value::primitiveType() const {
  const std::size_t index = m_storage.index();
  if (index < kFirstPrimitive || index > kLastPrimitive) {
    return std::nullopt;
  }
  // Steps over the missing code 4: index 3 (Char) stays 3, index 4 (Decimal) becomes 5 and index
  // 15 becomes 16.
  const std::size_t code = index < kFirstAfterGap ? index : index + 1;
  return static_cast<PrimitiveType>(code);
}

const std::string& Value::string() const {
  // Throws Error through as() when the value is not a string. The reference points into the shared
  // text, so it must not outlive the last value holding that text.
  return *as<Text>();
}

std::string Value::kindName() const {
  return kindNameStatic();
}

const char* Value::kindNameStatic() const {
  return kKindNames.at(m_storage.index());
}

void Value::ThrowWrongKind(const char* wanted) const {
  throw Error(std::string("expected a value of kind ") + wanted + ", found " + kindNameStatic());
}

bool Value::operator==(const Value& other) const {
  // Comparing the variants directly would compare the shared pointers, making equal texts in
  // separate allocations unequal. For the rest the alternative must match too, so an Int32 1
  // differs from an Int64 1.
  if (isString() && other.isString()) {
    return string() == other.string();
  }
  return m_storage == other.m_storage;
}

}  // namespace Engine::Nrbf
