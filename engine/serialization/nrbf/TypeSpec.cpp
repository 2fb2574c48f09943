/*
 * Builds, names and compares the declared types that class members and array elements carry. Each
 * factory sets only the fields its kind uses and leaves the rest at their defaults. Equality reads
 * those same fields and nothing more, so a leftover in an unused field cannot make two types
 * differ. Adding a kind therefore means touching its factory and the comparison together.
 */
#include "engine/serialization/nrbf/TypeSpec.h"

#include <utility>

namespace Engine::Nrbf {

bool IsValidPrimitiveType(std::uint8_t code) {
  // Code 4 is a hole in the numbering and has no enumerator. A raw byte should pass this test
  // before it is cast to PrimitiveType, because the switches over that enum handle listed values
  // only.
  return code >= 1 && code <= 16 && code != 4;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::Char:
      return "System.Char";
    case PrimitiveType::Decimal:
      return "System.Decimal";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int16:
      return "System.Int16";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::SByte:
      return "System.SByte";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::TimeSpan:
      return "System.TimeSpan";
    case PrimitiveType::DateTime:
      return "System.DateTime";
    case PrimitiveType::UInt16:
      return "System.UInt16";
    case PrimitiveType::UInt32:
      return "System.UInt32";
    case PrimitiveType::UInt64:
      return "System.UInt64";
  }
  // Reached only by a value outside the enumeration, such as a cast 4.
  return "System.Object";
}

TypeSpec TypeSpec::Primitive(PrimitiveType type) {
  TypeSpec made;
  made.kind = BinaryType::Primitive;
  made.primitive = type;
  return made;
}

TypeSpec TypeSpec::String() {
  TypeSpec made;
  made.kind = BinaryType::String;
  return made;
}

TypeSpec TypeSpec::Object() {
  // Relies on Object being the default of kind; changing that default changes what this returns.
  return TypeSpec{};
}

TypeSpec TypeSpec::SystemClass(std::string name) {
  TypeSpec made;
  made.kind = BinaryType::SystemClass;
  made.className = std::move(name);
  return made;
}

TypeSpec TypeSpec::Class(std::string name, std::string library) {
  TypeSpec made;
  made.kind = BinaryType::Class;
  made.className = std::move(name);
  made.library = std::move(library);
  return made;
}

TypeSpec TypeSpec::ObjectArray() {
  TypeSpec made;
  made.kind = BinaryType::ObjectArray;
  return made;
}

TypeSpec TypeSpec::StringArray() {
  TypeSpec made;
  made.kind = BinaryType::StringArray;
  return made;
}

TypeSpec TypeSpec::PrimitiveArray(PrimitiveType type) {
  TypeSpec made;
  made.kind = BinaryType::PrimitiveArray;
  made.primitive = type;
  return made;
}

bool TypeSpec::operator==(const TypeSpec& other) const {
  if (kind != other.kind) {
    return false;
  }
  // The kinds are equal from here on. Two Class types with the same className but different
  // libraries are different types, while a SystemClass is compared by name alone.
  switch (kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      return primitive == other.primitive;
    case BinaryType::SystemClass:
      return className == other.className;
    case BinaryType::Class:
      return className == other.className && library == other.library;
    default:
      return true;
  }
}

}  // namespace Engine::Nrbf
