/*
 * Holds named shader values and hands them to OpenGL. Load() fills a material from JSON through
 * the same setters game code uses, and Apply() later walks the shader's uniforms and looks each
 * one up by name, falling back to a default when the material has no such value. Textures, offsets
 * and scales share one slot per property, so they can be set in any order.
 */
#include "engine/render/Material.h"

#include "engine/render/GlApi.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {
constexpr std::string_view kKeywordPrefix = "KW_";
constexpr std::string_view kScaleOffsetSuffix = "_ST";

template <typename Map, typename Value>
Value Lookup(const Map& map, std::string_view key, Value fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

// A null texture binds the white one. Unit 0 is made active again afterwards, so that code binding
// a texture without choosing a unit does not replace this one.
void BindTexture(const ShaderUniform& uniform, const Texture* texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
  glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : Texture::White().id());
  glActiveTexture(GL_TEXTURE0);
}
}  // namespace

Material::Material(std::string shaderName, std::string name)
    : shaderName_(std::move(shaderName)), name_(std::move(name)) {}

// The copy has its own slots, so its offsets and scales change independently, but it shares the
// Texture objects. A new value field has to be added here and in DrawsLike(), or clones lose it
// and unlike materials get merged.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shaderName_, name_);
  copy->textures_ = textures_;
  copy->colors_ = colors_;
  copy->ints_ = ints_;
  copy->floats_ = floats_;
  copy->keywords_ = keywords_;
  copy->opaque_ = opaque_;
  return copy;
}

// Only the slot's texture is replaced; an offset or scale set earlier stays. A missing slot is
// created with offset 0 and scale 1.
void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
  textures_[std::string(property)].texture = std::move(texture);
}
const Texture* Material::GetTexture(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? nullptr : found->second.texture.get();
}
// This may create a slot that has no texture: HasProperty() is then true while GetTexture() still
// answers null.
void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
  textures_[std::string(property)].offset = offset;
}
void Material::SetTextureScale(std::string_view property, glm::vec2 scale) {
  textures_[std::string(property)].scale = scale;
}
glm::vec2 Material::GetTextureOffset(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? glm::vec2{0, 0} : found->second.offset;
}
glm::vec2 Material::GetTextureScale(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? glm::vec2{1, 1} : found->second.scale;
}

void Material::SetColor(std::string_view property, Color color) {
  colors_[std::string(property)] = color;
}
Color Material::GetColor(std::string_view property) const {
  return Lookup(colors_, property, Color::White());
}
void Material::SetInt(std::string_view property, int value) {
  ints_[std::string(property)] = value;
}
int Material::GetInt(std::string_view property) const {
  return Lookup(ints_, property, 0);
}
void Material::SetFloat(std::string_view property, float value) {
  floats_[std::string(property)] = value;
}
float Material::GetFloat(std::string_view property) const {
  return Lookup(floats_, property, 0.0f);
}

bool Material::HasProperty(std::string_view property) const {
  return textures_.contains(property) || colors_.contains(property) || ints_.contains(property) ||
         floats_.contains(property);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Erasing by iterator avoids building a std::string, since erase() takes a string_view key only
  // from C++23 on. A keyword that is not enabled is ignored.
  if (auto found = keywords_.find(keyword); found != keywords_.end()) keywords_.erase(found);
}

// The glUniform calls write to the program in use, which must be that of `shader`. Walking the
// uniforms rather than the properties means that unset ones get their default instead of keeping
// the value of the material drawn before, and properties the shader lacks are ignored.
void Material::Apply(const Shader& shader) const {
  for (const ShaderUniform& uniform : shader.uniforms()) {
    const std::string_view name = uniform.name;
    if (name.starts_with("u_")) continue;  // the renderer's own (camera, screen)
    switch (uniform.type) {
      case GL_SAMPLER_2D:
        if (name != kMainTexture) BindTexture(uniform, GetTexture(name));
        break;
      case GL_FLOAT_VEC4:
        // "_NoiseTex_ST" takes the scale and offset of slot "_NoiseTex". A vec4 with this ending
        // is never looked up among the colours.
        if (name.ends_with(kScaleOffsetSuffix)) {
          const std::string_view texture = name.substr(0, name.size() - kScaleOffsetSuffix.size());
          const glm::vec2 scale = GetTextureScale(texture);
          const glm::vec2 offset = GetTextureOffset(texture);
          glUniform4f(uniform.location, scale.x, scale.y, offset.x, offset.y);
        } else {
          const Color color = GetColor(name);
          glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        }
        break;
      case GL_INT:
      case GL_BOOL:
        // The prefix is cut off before the lookup: "KW_GLOW" is 1 when keyword "GLOW" is enabled.
        // Other names read the int of the same name.
        glUniform1i(uniform.location, name.starts_with(kKeywordPrefix)
                                          ? (IsKeywordEnabled(name.substr(kKeywordPrefix.size())) ? 1 : 0)
                                          : GetInt(name));
        break;
      case GL_FLOAT:
        glUniform1f(uniform.location, GetFloat(name));
        break;
      default:
        break;
    }
  }
}

// The material's name is left out because it does not affect drawing. Textures compare by
// identity, and a property set to its default differs from one left unset, so false does not prove
// that the pixels would differ.
bool Material::DrawsLike(const Material& other) const {
  return this == &other || (shaderName_ == other.shaderName_ && opaque_ == other.opaque_ &&
                            ints_ == other.ints_ && floats_ == other.floats_ && colors_ == other.colors_ &&
                            keywords_ == other.keywords_ && textures_ == other.textures_);
}

std::shared_ptr<Material> Material::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream stream(file);
  // With exceptions turned off, a missing file or broken JSON yields a discarded value, which is
  // not an object and so ends in the error below.
  const nlohmann::json value = nlohmann::json::parse(stream, nullptr, false);
  if (!value.is_object()) throw LoadError(name + ": not a JSON object");
  LoadContext context(name);
  std::string shader = "Sprites/Default";
  if (value.contains("shader")) FieldCodec<std::string>::Read(value["shader"], shader, context);
  // The file's stem becomes the name: "glow.json" makes "glow". The opaque flag is not read from
  // the file and starts false.
  auto material = std::make_shared<Material>(shader, file.stem().string());
  const nlohmann::json empty = nlohmann::json::object();
  // Returns a reference on purpose: the loops below iterate over items() of the result, which must
  // outlive them, as `value` and `empty` do. The contains() check comes first because operator[]
  // on a const object requires an existing key.
  auto section = [&](const char* key) -> const nlohmann::json& {
    if (!value.contains(key)) return empty;
    if (!value[key].is_object()) context.Fail(std::string("\"") + key + "\" must be an object");
    return value[key];
  };
  for (const auto& [key, entry] : section("colors").items())
    material->SetColor(key, Detail::ParseColor(entry, context));
  for (const auto& [key, entry] : section("ints").items()) {
    int number = 0;
    FieldCodec<int>::Read(entry, number, context);
    material->SetInt(key, number);
  }
  for (const auto& [key, entry] : section("floats").items()) {
    float number = 0;
    FieldCodec<float>::Read(entry, number, context);
    material->SetFloat(key, number);
  }
  for (const auto& [key, entry] : section("textures").items()) {
    if (!entry.is_object()) context.Fail("texture \"" + key + "\" must be an object");
    glm::vec2 offset{0, 0};
    glm::vec2 scale{1, 1};
    if (entry.contains("offset")) FieldCodec<glm::vec2>::Read(entry["offset"], offset, context);
    if (entry.contains("scale")) FieldCodec<glm::vec2>::Read(entry["scale"], scale, context);
    if (entry.contains("image")) {
      AssetRef<Sprite> sprite;
      FieldCodec<AssetRef<Sprite>>::Read(entry["image"], sprite, context);
      if (sprite) material->SetTexture(key, sprite->sharedTexture());
    }
    // Set even when the entry has no image, so each listed texture gets a slot; one left without a
    // texture draws white, except "_MainTex", which the caller binds.
    material->SetTextureOffset(key, offset);
    material->SetTextureScale(key, scale);
  }
  if (value.contains("keywords")) {
    std::vector<std::string> keywords;
    FieldCodec<std::vector<std::string>>::Read(value["keywords"], keywords, context);
    for (const auto& keyword : keywords) material->EnableKeyword(keyword);
  }
  return material;
}

}  // namespace Engine
