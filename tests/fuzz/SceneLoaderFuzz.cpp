// Fuzzes the scene and template loader: any bytes either build a scene or fail with one LoadError.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  const Engine::EngineContext context;  // every input on a fresh engine
  Engine::World& world = Engine::World::Get();
  Engine::Scene& scene = world.CreateScene("Fuzz", -1);
  try {
    world.Construct(Engine::SceneLoader::Build(document, "fuzz.json", scene, nullptr));
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
