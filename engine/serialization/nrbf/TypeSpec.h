// TypeSpec: the declared type of a class member or of array elements, as MS-NRBF class and array
// records carry it (a BinaryType plus its additional info). Class types name their library by its
// full name, never by a stream-local id, so a type means the same thing in every document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Nrbf {

// Numbering fixed by the format (PrimitiveTypeEnumeration).
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Numbering fixed by the format (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Full name of the core library that system classes live in.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

[[nodiscard]] bool IsValidPrimitiveType(std::uint8_t code);
// "System.Int32" and so on: the name .NET gives the primitive's type.
[[nodiscard]] std::string_view PrimitiveTypeName(PrimitiveType type);

struct TypeSpec {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                           // SystemClass and Class only
  std::string library;                             // Class only

  [[nodiscard]] static TypeSpec Primitive(PrimitiveType type);
  [[nodiscard]] static TypeSpec String();
  [[nodiscard]] static TypeSpec Object();
  [[nodiscard]] static TypeSpec SystemClass(std::string name);
  [[nodiscard]] static TypeSpec Class(std::string name, std::string library);
  [[nodiscard]] static TypeSpec ObjectArray();
  [[nodiscard]] static TypeSpec StringArray();
  [[nodiscard]] static TypeSpec PrimitiveArray(PrimitiveType type);

  [[nodiscard]] bool operator==(const TypeSpec& other) const;
};

}  // namespace Engine::Nrbf
