// Value: one member value or array element of a document: null, a primitive of one of the format's
// primitive types, a string, or a reference to a class object or array held by the Document.
// Strings are shared immutable text, so a string referenced many times in a stream costs one copy.
// Values compare by content; node references compare by node id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/serialization/nrbf/TypeSpec.h"

namespace Engine::Nrbf {

// Index of a class object or array in its Document.
struct NodeId {
  std::uint32_t index = 0;
  [[nodiscard]] bool operator==(const NodeId&) const = default;
};

struct Null {
  [[nodiscard]] bool operator==(const Null&) const = default;
};
struct Char {
  char32_t codePoint = 0;
  // The UTF-8 bytes of the code point (one UTF-16 unit, so at most three bytes).
  [[nodiscard]] std::string utf8() const;
  [[nodiscard]] bool operator==(const Char&) const = default;
};
struct Decimal {
  std::string text;  // the invariant-culture text the format stores
  [[nodiscard]] bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  std::int64_t ticks = 0;
  [[nodiscard]] bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
  std::int64_t raw = 0;  // ticks in the low 62 bits, DateTimeKind in the top two
  [[nodiscard]] bool operator==(const DateTime&) const = default;
};

class Value {
 public:
  using Text = std::shared_ptr<const std::string>;
  using Storage = std::variant<Null, bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t,
                               std::int64_t, std::int8_t, float, TimeSpan, DateTime, std::uint16_t,
                               std::uint32_t, std::uint64_t, Text, NodeId>;

  Value() = default;
  template <class T>
  requires std::is_constructible_v<Storage, T> &&
      (!std::is_same_v<std::decay_t<T>, std::string>)&&(!std::is_same_v<std::decay_t<T>, const char*>)
          Value(T value)
      : m_storage(std::move(value)) {}  // NOLINT: values are built from their primitives

  [[nodiscard]] static Value String(std::string text);
  // The default (all-zero) value of a primitive type, as an unused slot of a value array holds.
  [[nodiscard]] static Value Zero(PrimitiveType type);

  [[nodiscard]] bool isNull() const { return std::holds_alternative<Null>(m_storage); }
  [[nodiscard]] bool isString() const { return std::holds_alternative<Text>(m_storage); }
  [[nodiscard]] bool isNode() const { return std::holds_alternative<NodeId>(m_storage); }
  // The primitive type of a primitive value; empty for null, strings and nodes.
  [[nodiscard]] std::optional<PrimitiveType> primitiveType() const;

  template <class T>
  [[nodiscard]] bool is() const {
    return std::holds_alternative<T>(m_storage);
  }
  // The value as T; throws Error naming both types when it is not a T.
  template <class T>
  [[nodiscard]] const T& as() const {
    if (const T* value = std::get_if<T>(&m_storage)) {
      return *value;
    }
    ThrowWrongKind(KindName<T>());
  }
  [[nodiscard]] const std::string& string() const;
  [[nodiscard]] NodeId node() const { return as<NodeId>(); }

  [[nodiscard]] const Storage& storage() const { return m_storage; }
  // "Int32", "String", "null", "object"...: for messages.
  [[nodiscard]] std::string kindName() const;

  [[nodiscard]] bool operator==(const Value& other) const;

 private:
  template <class T>
  static const char* KindName() {
    return Value(T{}).kindNameStatic();
  }
  [[nodiscard]] const char* kindNameStatic() const;
  [[noreturn]] void ThrowWrongKind(const char* wanted) const;

  Storage m_storage;
};

}  // namespace Engine::Nrbf
