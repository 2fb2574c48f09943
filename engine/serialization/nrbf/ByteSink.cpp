/*
 * Appends encoded values to one growing byte vector. Primitive compares the value's own type with
 * the declared one, then chooses the encoding from the C++ type actually held. Fixed copies
 * numbers in the machine's byte order, which the assertion in ByteCursor.cpp requires to be
 * little-endian.
 */
#include "engine/serialization/nrbf/ByteSink.h"

#include <cstring>
#include <limits>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

template <class T>
void ByteSink::Fixed(T value) {
  const std::size_t at = m_bytes.size();
  m_bytes.resize(at + sizeof(T));
  std::memcpy(m_bytes.data() + at, &value, sizeof(T));
}

void ByteSink::I32(std::int32_t value) {
  Fixed(value);
}

void ByteSink::LengthPrefixedString(std::string_view text) {
  // The same limit the reader enforces; it also makes the cast to 32 bits below lossless.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw Error("string longer than 2^31-1 bytes");
  }
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // The cast keeps the low seven bits plus the continuation flag: 300 writes 0xAC, then 2
    // remains for the last byte. An empty string writes a single 0.
    U8(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  U8(static_cast<std::uint8_t>(length));
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void ByteSink::Utf8Char(Char letter) {
  // Refuses what ByteCursor::Utf8Char would not read back: surrogates and codes needing four
  // bytes.
  if (letter.codePoint >= 0x10000 || (letter.codePoint >= 0xD800 && letter.codePoint <= 0xDFFF)) {
    throw Error("Char value is not a single UTF-16 unit");
  }
  const std::string bytes = letter.utf8();
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteSink::Primitive(PrimitiveType type, const Value& value) {
  // A value with no primitive type compares unequal to every type, so it is refused here too.
  if (value.primitiveType() != type) {
    throw Error("a " + value.kindName() + " value where the declared type is " +
                std::string(PrimitiveTypeName(type)));
  }
  std::visit(
      [this](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        // Must come before the arithmetic branch, because bool also counts as arithmetic.
        if constexpr (std::is_same_v<T, bool>) {
          U8(held ? 1 : 0);
        } else if constexpr (std::is_same_v<T, Char>) {
          Utf8Char(held);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          LengthPrefixedString(held.text);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
          Fixed(held.ticks);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          Fixed(held.raw);
        } else if constexpr (std::is_arithmetic_v<T>) {
          Fixed(held);
        }
      },
      value.storage());
}

}  // namespace Engine::Nrbf
