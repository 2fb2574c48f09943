#include "engine/serialization/nrbf/TypeSpec.h"

#include <utility>

namespace Engine::Nrbf {

bool IsValidPrimitiveType(std::uint8_t code) {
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
  return "System.Object";
}

TypeSpec TypeSpec::Primitive(PrimitiveType type) {
  TypeSpec spec;
  spec.kind = BinaryType::Primitive;
  spec.primitive = type;
  return spec;
}

TypeSpec TypeSpec::String() {
  TypeSpec spec;
  spec.kind = BinaryType::String;
  return spec;
}

TypeSpec TypeSpec::Object() {
  return TypeSpec{};
}

TypeSpec TypeSpec::SystemClass(std::string name) {
  TypeSpec spec;
  spec.kind = BinaryType::SystemClass;
  spec.className = std::move(name);
  return spec;
}

TypeSpec TypeSpec::Class(std::string name, std::string library) {
  TypeSpec spec;
  spec.kind = BinaryType::Class;
  spec.className = std::move(name);
  spec.library = std::move(library);
  return spec;
}

TypeSpec TypeSpec::ObjectArray() {
  TypeSpec spec;
  spec.kind = BinaryType::ObjectArray;
  return spec;
}

TypeSpec TypeSpec::StringArray() {
  TypeSpec spec;
  spec.kind = BinaryType::StringArray;
  return spec;
}

TypeSpec TypeSpec::PrimitiveArray(PrimitiveType type) {
  TypeSpec spec;
  spec.kind = BinaryType::PrimitiveArray;
  spec.primitive = type;
  return spec;
}

bool TypeSpec::operator==(const TypeSpec& other) const {
  if (kind != other.kind) {
    return false;
  }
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
