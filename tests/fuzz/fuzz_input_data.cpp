// The input script (--script) and the axes file are outside data: any bytes must give a script, an axis
// list or a LoadError, never a crash. The first byte picks which reader gets the rest.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const nlohmann::json document = nlohmann::json::parse(data + 1, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  const Engine::EngineContext context;  // every input on a fresh engine
  try {
    if (data[0] & 1) {
      Engine::ScriptedInput script = Engine::ScriptedInput::Parse(document, "fuzz.json");
      for (std::int64_t frame = 0; frame < 64; ++frame) script.Apply(frame, Engine::InputState::Get());
    } else {
      Engine::InputState::Get().SetAxes(Engine::InputAxis::ParseList(document, "fuzz.json"));
      Engine::InputState::Get().UpdateAxes(1.0f / 60.0f);
    }
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
