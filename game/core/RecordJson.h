#pragma once
// Game::RecordJson: turns the game's data records (structs that list their fields once in a template
// `DescribeFields(List&)`) into JSON and back. Reading goes through the engine's strict field codec, so
// an unknown field or a value of the wrong type is an error naming the file and the field; fields the
// JSON does not name keep their current values (the record's defaults). Writing gives every field, so
// a record can be round-tripped through a partial overwrite (remote settings).
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace Game {

template <typename S>
class JsonFieldWriter;

class RecordJson {
 public:
  template <typename T>
  [[nodiscard]] static nlohmann::json Value(const T& value) {
    if constexpr (requires(JsonFieldWriter<T> & writer) { T::DescribeFields(writer); }) {
      JsonFieldWriter<T> writer(value);
      T::DescribeFields(writer);
      return writer.result();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, Engine::LayerMask>) {
      return value.value;
    } else if constexpr (requires {
                           value.path;
                           value.asset;
                         }) {
      return value.path.empty() ? nlohmann::json(nullptr) : nlohmann::json(value.path);
    } else if constexpr (requires {
                           value.begin();
                           typename T::value_type;
                         } &&
                         !std::is_same_v<T, std::string>) {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& item : value) list.push_back(Value(item));
      return list;
    } else {
      return value;
    }
  }

  // Reads `json` onto `record`; throws Engine::LoadError naming `file` and the field.
  template <typename T>
  static void Read(const nlohmann::json& json, T& record, const std::string& file) {
    Engine::LoadContext context(file);
    Engine::FieldCodec<T>::Read(json, record, context);
  }
};

template <typename S>
class JsonFieldWriter {
 public:
  explicit JsonFieldWriter(const S& record) : record_(record) {}

  template <typename M>
  JsonFieldWriter& field(const std::string& name, M S::*member) {
    json_[name] = RecordJson::Value(record_.*member);
    return *this;
  }
  [[nodiscard]] nlohmann::json result() const { return json_; }

 private:
  const S& record_;
  nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace Game
