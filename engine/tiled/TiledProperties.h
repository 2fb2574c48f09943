#pragma once
// Engine::TiledProperties: the custom properties of a Tiled map, layer or object, in file order.
//
// Each property has one of Tiled's types; the typed getters answer a value only when a property of that
// name exists with a matching type (an int also reads as a float), so a misspelt or mistyped property
// reads as missing. Object properties hold an object id, 0 meaning none; the reader has already checked
// that every non-zero id names an object of the same map.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct TiledProperty {
  enum class Type : std::int32_t { String = 0, Int, Float, Bool, Color, File, Object };
  std::string name;
  Type type = Type::String;
  std::variant<std::string, std::int64_t, double, bool> value;
};

class TiledProperties {
 public:
  void Add(TiledProperty property) { properties_.push_back(std::move(property)); }
  [[nodiscard]] const std::vector<TiledProperty>& all() const { return properties_; }
  [[nodiscard]] const TiledProperty* Find(std::string_view name) const;

  [[nodiscard]] std::optional<std::int64_t> Int(std::string_view name) const;
  [[nodiscard]] std::optional<double> Float(std::string_view name) const;
  [[nodiscard]] std::optional<bool> Bool(std::string_view name) const;
  // String, file and colour properties ("#AARRGGBB" as Tiled writes it).
  [[nodiscard]] std::optional<std::string> String(std::string_view name) const;
  // The object id of an object property; none when absent, 0 when set to no object.
  [[nodiscard]] std::optional<std::int32_t> ObjectId(std::string_view name) const;

 private:
  [[nodiscard]] const TiledProperty* Typed(std::string_view name, TiledProperty::Type type) const;
  std::vector<TiledProperty> properties_;
};

}  // namespace Engine
