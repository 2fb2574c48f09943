/*
 * Looks up custom properties by name and answers them as plain C++ values. The getters answer
 * nothing both for an absent name and for a wrong type, so a caller cannot tell the two apart. The
 * std::get calls need the stored alternative to match the property's type; a mismatch throws
 * std::bad_variant_access.
 */
#include "engine/tiled/TiledProperties.h"

namespace Engine {

const TiledProperty* TiledProperties::Find(std::string_view name) const {
  // With duplicate names the first one added wins.
  for (const TiledProperty& property : properties_)
    if (property.name == name) return &property;
  return nullptr;
}

const TiledProperty* TiledProperties::Typed(std::string_view name, TiledProperty::Type type) const {
  const TiledProperty* property = Find(name);
  return property && property->type == type ? property : nullptr;
}

std::optional<std::int64_t> TiledProperties::Int(std::string_view name) const {
  const TiledProperty* property = Typed(name, TiledProperty::Type::Int);
  if (!property) return std::nullopt;
  return std::get<std::int64_t>(property->value);
}

std::optional<double> TiledProperties::Float(std::string_view name) const {
  if (const TiledProperty* property = Typed(name, TiledProperty::Type::Float))
    return std::get<double>(property->value);
  // A whole number counts as a float: an int property of 3 reads as 3.0.
  if (const auto whole = Int(name)) return static_cast<double>(*whole);
  return std::nullopt;
}

std::optional<bool> TiledProperties::Bool(std::string_view name) const {
  const TiledProperty* property = Typed(name, TiledProperty::Type::Bool);
  if (!property) return std::nullopt;
  return std::get<bool>(property->value);
}

std::optional<std::string> TiledProperties::String(std::string_view name) const {
  const TiledProperty* property = Find(name);
  // Tests the stored alternative instead of the type, so all text-valued types pass.
  if (!property || !std::holds_alternative<std::string>(property->value)) return std::nullopt;
  return std::get<std::string>(property->value);
}

std::optional<std::int32_t> TiledProperties::ObjectId(std::string_view name) const {
  const TiledProperty* property = Typed(name, TiledProperty::Type::Object);
  if (!property) return std::nullopt;
  return static_cast<std::int32_t>(std::get<std::int64_t>(property->value));
}

}  // namespace Engine
