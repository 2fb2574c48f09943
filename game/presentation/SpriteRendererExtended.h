#pragma once
// Game::Presentation::SpriteRendererExtended: drives the "Sprites/Extended" material of the sprite renderer
// beside it: one tile of a tile-set texture (chosen by index, animatable through m_tileIdx), an optional
// mask texture blended in one of eight fusion modes with a tint (the mode animatable through
// m_fusionModeValue), and pixel snapping.
//
// Material contract: main texture offset/scale (the tile, or m_primaryOffset/m_primaryTiling),
// "_SecondaryTex" with its offset/scale, "_SecondaryColor", "_FusionMode", "_DefaultMaterial" (1 on materials
// this component made), keywords "PIXELSNAP_ON" and "SECONDARY_TEXTURE". A renderer without a material gets a
// new one; a made or per-instance material is copied for each object on creation, so changes never leak
// into other sprites, and is dropped on destruction. Tile maths never divides by zero: a zero tile size
// (with its spacing) or an empty texture registers no tiles and leaves the offset as it is, and any tile
// index, negative ones included, wraps into the tiles registered.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "game/presentation/Pixel.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Game::Presentation {

class SpriteRendererExtended : public Engine::Behaviour {
 public:
  enum class TextureMode : std::int32_t { Full = 0, TileSet = 1 };
  enum class FusionMode : std::int32_t {
    BOverA = 0,
    AOverB,
    AInB,
    AOutB,
    BInA,
    BOutA,
    Additive,
    AdditiveInA
  };

  static constexpr std::string_view k_defaultMaterialName = "Sprite-Extended";
  static constexpr std::string_view kShaderName = "Sprites/Extended";

  bool m_pixelPerfect = false;
  bool m_instantiateMaterialOnAwake = false;
  TextureMode m_textureMode = TextureMode::Full;
  glm::vec2 m_primaryOffset{0.0f, 0.0f};
  glm::vec2 m_primaryTiling{1.0f, 1.0f};
  std::int32_t m_tileIndex = 0;
  Pixel m_tileSize, m_tileOffset, m_tileSpacing;
  Engine::AssetRef<Engine::Sprite> m_secondarySprite;
  Engine::Color m_secondaryColor;
  FusionMode m_fusionMode = FusionMode::BOverA;
  bool m_linkWithPrimary = false;
  glm::vec2 m_secondaryOffset{0.0f, 0.0f};
  glm::vec2 m_secondaryTiling{1.0f, 1.0f};
  // Driven by animations; they mirror m_fusionMode and m_tileIndex.
  float m_fusionModeValue = 0.0f;
  float m_tileIdx = 0.0f;

  static void Describe(Engine::TypeBuilder<SpriteRendererExtended>& type);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // After the animator of this object or of an ancestor wrote this frame's values.
  void OnDidApplyAnimationProperties();

  [[nodiscard]] Engine::Material* material() const;
  void setMaterial(std::shared_ptr<Engine::Material> material);
  void setOffset(glm::vec2 value);
  void setTiling(glm::vec2 value);
  [[nodiscard]] std::int32_t TileIndex() const { return m_tileIndex; }
  void setTileIndex(std::int32_t value);
  void setMask(std::shared_ptr<const Engine::Sprite> sprite);
  void setMaskColor(Engine::Color color);
  void setFusionMode(FusionMode mode);
  void setMaskOffset(glm::vec2 value);
  void setMaskTiling(glm::vec2 value);
  [[nodiscard]] const std::vector<glm::vec2>& tilesOffsets() const { return tilesOffsets_; }
  [[nodiscard]] glm::vec2 tilesScale() const { return tilesScale_; }

  void SetPriamryTile(std::int32_t idx);
  void RegisterTiles();
  void CreateDefaultMaterial();
  void CopyMaterial(const Engine::Material& material);
  // Writes every setting into the material (at start, and when the settings change as a whole).
  void ApplyAll();

 private:
  void TakeMaterial();
  [[nodiscard]] glm::vec2 TextureSize() const;
  // The offset of tile (column, row) of a texture of `size` pixels.
  [[nodiscard]] glm::vec2 TileOffset(std::int32_t column, std::int32_t row, glm::vec2 size) const;
  void ShowTile(std::int32_t index);
  void ApplySecondary();

  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  std::int32_t m_instanceID = 0;
  std::vector<glm::vec2> tilesOffsets_;
  glm::vec2 tilesScale_{1.0f, 1.0f};
  bool ownsMaterial_ = false;
  Engine::Subscription animated_;
};

}  // namespace Game::Presentation

template <>
struct Engine::EnumNames<Game::Presentation::SpriteRendererExtended::TextureMode> {
  using E = Game::Presentation::SpriteRendererExtended::TextureMode;
  static constexpr EnumEntry<E> entries[] = {{E::Full, "Full"}, {E::TileSet, "TileSet"}};
};

template <>
struct Engine::EnumNames<Game::Presentation::SpriteRendererExtended::FusionMode> {
  using E = Game::Presentation::SpriteRendererExtended::FusionMode;
  static constexpr EnumEntry<E> entries[] = {{E::BOverA, "BOverA"},     {E::AOverB, "AOverB"},
                                             {E::AInB, "AInB"},         {E::AOutB, "AOutB"},
                                             {E::BInA, "BInA"},         {E::BOutA, "BOutA"},
                                             {E::Additive, "Additive"}, {E::AdditiveInA, "AdditiveInA"}};
};
