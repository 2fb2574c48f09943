#pragma once
// Engine::ShaderLibrary: shaders by name, compiled on first use from assets/shaders/<name>.frag and
// <name>.vert (or the shared sprite vertex shader, "Common/Sprite.vert", when a shader has none).
//
// A shader that cannot be read or compiled is reported once (with its name and the compiler's log) and
// its name then answers "Sprites/Default", so a broken shader shows up as plain sprites, not a crash.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"

namespace Engine {

class ShaderLibrary {
 public:
  static constexpr std::string_view kDefault = "Sprites/Default";

  explicit ShaderLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Never null while "Sprites/Default" itself compiles; throws if even that fails.
  const Shader& Find(std::string_view name);

 private:
  std::unique_ptr<Shader> Build(const std::string& name) const;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
  std::map<std::string, const Shader*, std::less<>> fallbacks_;
};

}  // namespace Engine
