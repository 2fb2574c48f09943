#pragma once
// Engine::MessageArg: the optional argument of a named message (SendMessage, animation events,
// event bindings in scene data). Empty for messages that take none.
#include <string>
#include <variant>

namespace Engine {

using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

}  // namespace Engine
