/*
 * Looks shaders up by name, building each from its files on first request and keeping it in
 * shaders_. When a build fails, the name is recorded in fallbacks_ with the default shader, so
 * later lookups neither rebuild nor log it again.
 */
#include "engine/render/ShaderLibrary.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {
std::string ReadText(const std::filesystem::path& file, const std::string& shaderName) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("shader \"" + shaderName + "\": cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}
}  // namespace

std::unique_ptr<Shader> ShaderLibrary::Build(const std::string& name) const {
  // Find catches this error like a failed compile, so a bad name also ends up drawing with the
  // default.
  if (name.empty() || name.find("..") != std::string::npos)
    throw std::runtime_error("bad shader name \"" + name + "\"");
  std::filesystem::path vertex = folder_ / (name + ".vert");
  if (!std::filesystem::exists(vertex)) vertex = folder_ / "Common/Sprite.vert";
  const std::string fragmentSource = ReadText(folder_ / (name + ".frag"), name);
  return std::make_unique<Shader>(Shader::Compile(name, ReadText(vertex, name), fragmentSource));
}

const Shader& ShaderLibrary::Find(std::string_view name) {
  if (auto found = shaders_.find(name); found != shaders_.end()) return *found->second;
  if (auto fallback = fallbacks_.find(name); fallback != fallbacks_.end()) return *fallback->second;
  const std::string key(name);
  try {
    return *shaders_.emplace(key, Build(key)).first->second;
  } catch (const std::runtime_error& error) {
    // Without this rethrow, a default shader that fails to build would make the Find(kDefault)
    // call below recurse without end.
    if (name == kDefault) throw;
    spdlog::error("{}; drawing with {}", error.what(), kDefault);
    const Shader& fallback = Find(kDefault);
    fallbacks_.emplace(key, &fallback);
    return fallback;
  }
}

}  // namespace Engine
