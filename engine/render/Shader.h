#pragma once
// Engine::Shader: one linked GLSL program and its active uniforms (move-only owner).
//
// Sources are written once without a #version line; Compile() prepends the platform's: "330 core" on
// desktop GL, "300 es" (with default precisions) for WebGL 2, so shaders use only what GLES 3.0 has.
// A source that fails to compile or link throws std::runtime_error whose message starts with the
// shader's name and carries the compiler's log.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ShaderUniform {
  std::string name;
  int location = -1;
  unsigned type = 0;     // GL type enum (GL_FLOAT_VEC4, GL_SAMPLER_2D, ...)
  int textureUnit = -1;  // samplers only
};

class Shader {
 public:
  static Shader Compile(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~Shader();
  Shader(Shader&& other) noexcept;
  Shader& operator=(Shader&&) = delete;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] unsigned program() const { return program_; }
  [[nodiscard]] const std::vector<ShaderUniform>& uniforms() const { return uniforms_; }
  // -1 when the program has no such active uniform.
  [[nodiscard]] int Location(std::string_view uniform) const;
  [[nodiscard]] static std::string_view VersionHeader();

 private:
  Shader(std::string name, unsigned program);
  std::string name_;
  unsigned program_ = 0;
  std::uint64_t context_ = 0;
  std::vector<ShaderUniform> uniforms_;
};

}  // namespace Engine
