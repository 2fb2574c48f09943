/*
 * Checks the size of the text before the parser sees it, then bounds the nesting from the parser's
 * callback while the text is being read. Each failure goes through one helper that fills *error if
 * given; success leaves *error as it was.
 */
#include "engine/platform/JsonReader.h"

namespace Engine {

namespace {

// Thrown from the parser callback to stop at the first level that is too deep.
struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, const Limits& limits,
                                                std::string* error) {
  auto fail = [error](std::string message) -> std::optional<nlohmann::json> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes)
    return fail("document is " + std::to_string(text.size()) + " bytes, more than " +
                std::to_string(limits.maxBytes));
  const auto checkDepth = [&limits](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    // Depth counts the containers already open, 0 for the outermost. With maxDepth 2, [[1]] passes
    // and the third bracket of [[[1]]] throws. Returning false instead would drop the value and
    // let parsing go on.
    if (opens && depth >= limits.maxDepth) throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text.begin(), text.end(), checkDepth);
  } catch (const TooDeep&) {
    return fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
}

}  // namespace Engine
