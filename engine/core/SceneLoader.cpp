/*
 * Reads scene or template files as JSON and passes parsed documents to a temporary Prototype,
 * which builds the objects.
 */
#include "engine/core/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/LoadError.h"
#include "engine/core/Prototype.h"

namespace Engine {

std::vector<GameObject*> SceneLoader::Build(const nlohmann::json& document, const std::string& file,
                                            Scene& scene, Transform* parent) {
  return Prototype(document, file).Build(scene, parent);
}

nlohmann::json SceneLoader::ReadDocument(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file + ": cannot open the file");
  // With exceptions switched off, a syntax error gives a discarded value, which is turned into a
  // LoadError naming the file.
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) throw LoadError(file + ": not valid JSON");
  return document;
}

}  // namespace Engine
