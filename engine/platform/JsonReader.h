#pragma once
// Engine::JsonReader: parses JSON that comes from outside (files, the network) without trusting it.
//
// The text must be at most maxBytes long, valid UTF-8 JSON, and nest at most maxDepth arrays/objects
// (deep nesting would otherwise blow the stack in code that walks the value recursively). Any failure
// answers nullopt with a one-line reason in *error; it never throws.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonReader {
 public:
  struct Limits {
    std::size_t maxBytes = std::size_t{1} << 20;
    int maxDepth = 32;
  };

  [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text, const Limits& limits,
                                                           std::string* error);
  [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
    return Parse(text, Limits{}, error);
  }
};

}  // namespace Engine
