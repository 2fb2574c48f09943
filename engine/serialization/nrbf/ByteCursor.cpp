/*
 * Decodes primitive values from a byte span by moving one offset forward. Numbers go through
 * Fixed, which checks, copies and only then advances, so a truncated number leaves the offset at
 * its first byte. Fields made of several reads save their start beforehand, so a malformed one is
 * reported at its first byte. Primitive picks the decoder from the type and wraps the result in a
 * Value.
 */
#include "engine/serialization/nrbf/ByteCursor.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "the format is little-endian; add byte swapping");

void ByteCursor::Fail(const std::string& message) const {
  throw Error(message, m_offset);
}

void ByteCursor::FailAt(const std::string& message, std::size_t offset) const {
  throw Error(message, offset);
}

// Comparing against remaining() instead of adding count to the offset means a huge count cannot
// wrap around and pass.
void ByteCursor::Need(std::size_t count, const char* what) const {
  if (count > remaining()) {
    Fail(std::string("truncated ") + what + ": needs " + std::to_string(count) + " bytes, " +
         std::to_string(remaining()) + " left");
  }
}

template <class T>
T ByteCursor::Fixed() {
  Need(sizeof(T), "value");
  T value;
  // Copied because a value may start at any offset, where reading through a cast pointer could be
  // misaligned.
  std::memcpy(&value, m_bytes.data() + m_offset, sizeof(T));
  m_offset += sizeof(T);
  return value;
}

std::uint8_t ByteCursor::U8() {
  return Fixed<std::uint8_t>();
}

std::int32_t ByteCursor::I32() {
  return Fixed<std::int32_t>();
}

std::int32_t ByteCursor::Count(const char* what) {
  // I32 moves the offset past the field, so the start is kept for the error.
  const std::size_t start = m_offset;
  const std::int32_t count = I32();
  if (count < 0) {
    FailAt(std::string("negative ") + what + " " + std::to_string(count), start);
  }
  return count;
}

std::string ByteCursor::LengthPrefixedString() {
  const std::size_t start = m_offset;
  std::uint32_t length = 0;
  // The fifth byte may carry only the top three bits, so the loop ends by the fifth byte.
  for (int shift = 0;; shift += 7) {
    // Each byte adds seven bits, lowest group first, and its top bit says whether another follows:
    // 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
    const std::uint8_t part = U8();
    if (shift == 28 && part > 0x07) {
      FailAt("string length exceeds 2^31-1", start);
    }
    length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
    if ((part & 0x80) == 0) {
      break;
    }
  }
  // Checked before the string is built, so a false length fails here instead of causing a large
  // allocation.
  Need(length, "string");
  std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
  m_offset += length;
  return text;
}

// Decodes one character of one to three bytes. For 0xE2 0x82 0xAC the lead gives 0x2, and the two
// following bytes add six bits each: 0x2, 0x82, then 0x20AC.
Char ByteCursor::Utf8Char() {
  const std::size_t start = m_offset;
  const std::uint8_t lead = U8();
  if (lead < 0x80) {
    return Char{lead};
  }
  // A .NET char is one UTF-16 unit: at most three UTF-8 bytes, never a surrogate.
  const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 0;
  // Stray continuation bytes and the leads of four-byte sequences both end up here.
  if (extra == 0) {
    FailAt("invalid UTF-8 lead byte in Char", start);
  }
  char32_t code = lead & (extra == 1 ? 0x1F : 0x0F);
  for (int i = 0; i < extra; ++i) {
    const std::uint8_t next = U8();
    if ((next & 0xC0) != 0x80) {
      FailAt("invalid UTF-8 continuation byte in Char", start);
    }
    code = (code << 6) | (next & 0x3F);
  }
  // The least code that needs this many bytes. 0xC0 0x80 decodes to 0, below 0x80, and is refused,
  // so each character has one accepted encoding.
  const char32_t smallest = extra == 1 ? 0x80 : 0x800;
  if (code < smallest || (code >= 0xD800 && code <= 0xDFFF)) {
    FailAt("overlong or surrogate UTF-8 Char", start);
  }
  return Char{code};
}

Value ByteCursor::Primitive(PrimitiveType type) {
  const std::size_t start = m_offset;
  switch (type) {
    case PrimitiveType::Boolean: {
      const std::uint8_t flag = U8();
      if (flag > 1) {
        FailAt("Boolean value " + std::to_string(flag) + " is neither 0 nor 1", start);
      }
      return flag == 1;
    }
    case PrimitiveType::Byte:
      return Fixed<std::uint8_t>();
    case PrimitiveType::Char:
      return Utf8Char();
    case PrimitiveType::Decimal: {
      std::string text = LengthPrefixedString();
      if (text.empty() || text.find_first_not_of("0123456789.-") != std::string::npos) {
        FailAt("Decimal text is not a number", start);
      }
      // Kept as text, so the digits and scale stay exactly as written.
      return Decimal{std::move(text)};
    }
    case PrimitiveType::Double:
      return Fixed<double>();
    case PrimitiveType::Int16:
      return Fixed<std::int16_t>();
    case PrimitiveType::Int32:
      return Fixed<std::int32_t>();
    case PrimitiveType::Int64:
      return Fixed<std::int64_t>();
    case PrimitiveType::SByte:
      return Fixed<std::int8_t>();
    case PrimitiveType::Single:
      return Fixed<float>();
    case PrimitiveType::TimeSpan:
      return TimeSpan{Fixed<std::int64_t>()};
    case PrimitiveType::DateTime:
      return DateTime{Fixed<std::int64_t>()};
    case PrimitiveType::UInt16:
      return Fixed<std::uint16_t>();
    case PrimitiveType::UInt32:
      return Fixed<std::uint32_t>();
    case PrimitiveType::UInt64:
      return Fixed<std::uint64_t>();
  }
  // Reached when type holds a number outside the cases above, as an enum cast from a raw byte can.
  FailAt("invalid primitive type", start);
}

std::size_t ByteCursor::MinimumSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
      return 1;
    case PrimitiveType::Decimal:
      // One length byte plus at least one character, since Primitive refuses empty Decimal text.
      return 2;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    default:
      // The 64-bit types: Double, Int64, UInt64, TimeSpan and DateTime.
      return 8;
  }
}

}  // namespace Engine::Nrbf
