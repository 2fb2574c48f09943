/*
 * Builds a GLSL program from two sources and records its active uniforms. Compile compiles both
 * stages, links them and hands the program to the private constructor, which looks up each
 * location and gives each sampler its texture unit. Failures throw after the GL objects made so
 * far are deleted. A GL context must be current throughout.
 */
#include "engine/render/Shader.h"

#include "engine/render/GlApi.h"

#include <stdexcept>
#include <utility>

#include "engine/render/Window.h"

namespace Engine {

namespace {
std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating null, which the loop below trims along with trailing
  // newlines. A length of 0 still gets one byte and ends as an empty string.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

GLuint CompileStage(const std::string& name, GLenum stage, std::string_view source) {
  // The #line directive restarts the numbering after the added header, so line numbers in the
  // compiler's log match the source as written.
  const std::string full = std::string(Shader::VersionHeader()) + "#line 1\n" + std::string(source);
  const char* text = full.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  const std::string log = InfoLog(shader, false);
  glDeleteShader(shader);
  throw std::runtime_error("shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           ") does not compile: " + log);
}
}  // namespace

std::string_view Shader::VersionHeader() {
#ifdef __EMSCRIPTEN__
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
  return "#version 330 core\n";
#endif
}

Shader Shader::Compile(std::string name, std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  // If the fragment stage throws, the vertex shader has no other owner and would leak without this
  // handler.
  try {
    fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute bindings take effect only at link time, so they must precede glLinkProgram. Fixed
  // slots 0, 1 and 2 let the same vertex layout serve every shader built here.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_color");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(program, true);
    glDeleteProgram(program);
    throw std::runtime_error("shader \"" + name + "\" does not link: " + log);
  }
  return Shader(std::move(name), program);
}

Shader::Shader(std::string name, unsigned program)
    : name_(std::move(name)), program_(program), context_(Window::currentContext()) {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i below writes to the program in use, so this one must be bound first. It stays
  // bound afterwards.
  glUseProgram(program_);
  int nextUnit = 1;  // unit 0 is the drawn sprite's texture, "_MainTex"
  for (GLint i = 0; i < count; ++i) {
    char buffer[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
    ShaderUniform uniform{std::string(buffer, static_cast<std::size_t>(length)), -1, type, -1};
    uniform.location = glGetUniformLocation(program_, uniform.name.c_str());
    if (type == GL_SAMPLER_2D) {
      // Samplers listed by GL as _Mask, _MainTex, _Noise get units 1, 0 and 2.
      uniform.textureUnit = uniform.name == "_MainTex" ? 0 : nextUnit++;
      glUniform1i(uniform.location, uniform.textureUnit);
    }
    uniforms_.push_back(std::move(uniform));
  }
}

Shader::~Shader() {
  // A program number has meaning only in the context that made it. With another context current,
  // the same number could name a different program, so nothing is deleted. A moved-from shader
  // holds 0 and is skipped as well.
  if (program_ != 0 && context_ == Window::currentContext()) glDeleteProgram(program_);
}

Shader::Shader(Shader&& other) noexcept
    : name_(std::move(other.name_)),
      program_(std::exchange(other.program_, 0)),
      context_(other.context_),
      uniforms_(std::move(other.uniforms_)) {}

int Shader::Location(std::string_view uniform) const {
  for (const ShaderUniform& candidate : uniforms_)
    if (candidate.name == uniform) return candidate.location;
  return -1;
}

}  // namespace Engine
