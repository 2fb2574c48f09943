#pragma once
// Engine::Material: a shader chosen by name plus the values it draws with: textures with offset and
// scale, colours, ints, floats and keywords.
//
// Shader uniforms are matched to properties by name when drawing: a sampler "_X" takes texture "_X"
// (white when unset) and a vec4 "_X_ST" its scale (xy) and offset (zw); other vec4s take colours
// (white when unset), ints and floats their values (0 when unset), and an int uniform "KW_NAME" is 1
// exactly when keyword "NAME" is enabled. "_MainTex" is the drawn sprite's texture; its offset and scale
// are the material's main texture offset and scale.
// Materials are shared by every renderer that uses them (a material asset is one object for the whole
// game): changing one changes all of them; Clone() makes a private copy.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

class Shader;

class Material : public Asset {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";

  explicit Material(std::string shaderName = "Sprites/Default", std::string name = {});
  [[nodiscard]] std::shared_ptr<Material> Clone() const;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& shaderName() const { return shaderName_; }
  void setShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

  void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
  [[nodiscard]] const Texture* GetTexture(std::string_view property) const;
  void SetTextureOffset(std::string_view property, glm::vec2 offset);
  void SetTextureScale(std::string_view property, glm::vec2 scale);
  [[nodiscard]] glm::vec2 GetTextureOffset(std::string_view property) const;
  [[nodiscard]] glm::vec2 GetTextureScale(std::string_view property) const;
  [[nodiscard]] glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  [[nodiscard]] glm::vec2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void setMainTextureOffset(glm::vec2 offset) { SetTextureOffset(kMainTexture, offset); }
  void setMainTextureScale(glm::vec2 scale) { SetTextureScale(kMainTexture, scale); }

  void SetColor(std::string_view property, Color color);
  [[nodiscard]] Color GetColor(std::string_view property) const;
  void SetInt(std::string_view property, int value);
  [[nodiscard]] int GetInt(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  [[nodiscard]] float GetFloat(std::string_view property) const;
  [[nodiscard]] bool HasProperty(std::string_view property) const;

  // Drawn without blending: for art whose every drawn texel is fully opaque, which then looks the same
  // and costs the rasterizer less (no read of what is behind).
  [[nodiscard]] bool opaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

  // Sets every uniform of `shader` from this material (the caller binds "_MainTex" itself).
  void Apply(const Shader& shader) const;
  // Same shader and same values: drawing with either gives the same pixels, so the batch may draw
  // quads of both in one call (renderers that each own a copy of one material).
  [[nodiscard]] bool DrawsLike(const Material& other) const;

  // Reads a material file: {"shader": name, "colors": {...}, "ints": {...}, "floats": {...},
  // "keywords": [...], "textures": {"_X": {"image": path, "offset": [x, y], "scale": [x, y]}}}.
  static std::shared_ptr<Material> Load(const std::filesystem::path& file);

 private:
  struct TextureSlot {
    std::shared_ptr<const Texture> texture;
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 scale{1.0f, 1.0f};
    bool operator==(const TextureSlot&) const = default;
  };
  std::string shaderName_;
  std::string name_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> keywords_;
  bool opaque_ = false;
};

}  // namespace Engine
