// The player's key bindings (controls.json in the data folder) are outside data: any bytes must give the
// authored axes with the file's replacements, or an error naming the file, never a crash; what it gives
// then drives the input state for a frame.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputState.h"
#include "game/input/InputSettings.h"

namespace {

std::vector<Engine::InputAxis> AuthoredAxes() {
  const Engine::EngineContext context;
  std::ifstream in(Engine::AssetDatabase::Get().Resolve("input/axes.json"));
  return Engine::InputAxis::ParseList(nlohmann::json::parse(in), "axes.json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game refuses a larger file unread.
  if (size > Game::Input::InputSettings::kMaxBindingsBytes) return 0;
  static const std::vector<Engine::InputAxis> authored = AuthoredAxes();
  const Engine::EngineContext context;  // every input on a fresh engine
  std::string error;
  auto axes = Game::Input::InputSettings::Rebind(
      authored, std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!axes) {
    if (error.rfind("controls.json", 0) != 0) __builtin_trap();  // the error names the file
    return 0;
  }
  for (const Engine::InputAxis& axis : authored) {  // a replaced axis keeps its name in the list
    bool kept = false;
    for (const Engine::InputAxis& now : *axes) kept = kept || now.name == axis.name;
    if (!kept) __builtin_trap();
  }
  Engine::InputState::Get().SetAxes(std::move(*axes));
  Engine::InputState::Get().UpdateAxes(1.0f / 60.0f);
  return 0;
}
