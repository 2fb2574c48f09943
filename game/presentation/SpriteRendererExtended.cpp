/*
 * Drives the material of an object's sprite renderer from stored settings: pixel snapping, the
 * main texture's placement or tile, and a secondary texture with its own colour, placement and
 * fusion mode. Awake settles which material the renderer uses and registers tile offsets, then
 * Start pushes the settings through ApplyAll. Later changes arrive by two routes: setters store a
 * value and push it to the material, while the animator's callback pushes fields that an animation
 * has already written. Both go through material() and skip the material write when it returns
 * null.
 */
#include "game/presentation/SpriteRendererExtended.h"

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Presentation {

ENGINE_REGISTER_TYPE(SpriteRendererExtended, Engine::Behaviour);

namespace {
constexpr std::string_view kSecondaryTexture = "_SecondaryTex";
constexpr std::string_view kSecondaryColor = "_SecondaryColor";
constexpr std::string_view kFusionMode = "_FusionMode";
// Set to 1 by CreateDefaultMaterial and read by TakeMaterial, which copies a material so marked
// instead of sharing it between objects.
constexpr std::string_view kDefaultMaterial = "_DefaultMaterial";
constexpr std::string_view kPixelSnap = "PIXELSNAP_ON";
constexpr std::string_view kSecondaryKeyword = "SECONDARY_TEXTURE";

void SetKeyword(Engine::Material& material, std::string_view keyword, bool on) {
  if (on) {
    material.EnableKeyword(keyword);
  } else {
    material.DisableKeyword(keyword);
  }
}

// a mod n in 0 .. n-1, also for negative a.
std::int32_t Wrap(std::int32_t a, std::int32_t n) {
  // The remainder takes the sign of a: -1 % 4 is -1, which becomes 3.
  const std::int32_t r = a % n;
  return r < 0 ? r + n : r;
}
}  // namespace

// Two settings are exposed twice: m_tileIdx and m_fusionModeValue carry m_tileIndex and
// m_fusionMode as floats. The animation callback reads the float versions, so code that changes
// one of a pair must change the other as well.
void SpriteRendererExtended::Describe(Engine::TypeBuilder<SpriteRendererExtended>& type) {
  using S = SpriteRendererExtended;
  type.field("m_pixelPerfect", &S::m_pixelPerfect)
      .field("m_instantiateMaterialOnAwake", &S::m_instantiateMaterialOnAwake)
      .field("m_textureMode", &S::m_textureMode)
      .field("m_primaryOffset", &S::m_primaryOffset)
      .field("m_primaryTiling", &S::m_primaryTiling)
      .field("m_tileIndex", &S::m_tileIndex)
      .field("m_tileSize", &S::m_tileSize)
      .field("m_tileOffset", &S::m_tileOffset)
      .field("m_tileSpacing", &S::m_tileSpacing)
      .field("m_secondarySprite", &S::m_secondarySprite)
      .field("m_secondaryColor", &S::m_secondaryColor)
      .field("m_fusionMode", &S::m_fusionMode)
      .field("m_linkWithPrimary", &S::m_linkWithPrimary)
      .field("m_secondaryOffset", &S::m_secondaryOffset)
      .field("m_secondaryTiling", &S::m_secondaryTiling)
      .field("m_fusionModeValue", &S::m_fusionModeValue)
      .field("m_tileIdx", &S::m_tileIdx);
}

// --- Material ownership --------------------------------------------------------------------------------

void SpriteRendererExtended::Awake() {
  // The renderer must be cached before TakeMaterial, which gives up without it.
  m_renderer = GetComponent<Engine::SpriteRenderer>();
  TakeMaterial();
  // Animations of a whole object tree come from the animator at its root, not always from this object.
  if (auto* animator = GetComponentInParent<Engine::Animator>(true))
    animated_ =
        animator->onValuesWritten.Subscribe([this](Engine::Animator&) { OnDidApplyAnimationProperties(); });
}

// Builds a default material when the renderer has none, and otherwise copies the current one if it
// is marked as default or m_instantiateMaterialOnAwake asks for it. A matching m_instanceID means
// this object already made its own material, so a repeated call from ApplyAll does not clone it
// again.
void SpriteRendererExtended::TakeMaterial() {
  Engine::SpriteRenderer* renderer = m_renderer.get();
  if (!renderer) return;
  const std::shared_ptr<Engine::Material> current = renderer->sharedMaterial();
  if (!current) {
    CreateDefaultMaterial();
  } else if (m_instanceID != gameObject().instanceId() &&
             (current->GetInt(kDefaultMaterial) == 1 || m_instantiateMaterialOnAwake)) {
    CopyMaterial(*current);
  }
  // Comes last because RegisterTiles writes the tile scale to whichever material the renderer
  // holds by now.
  if (m_textureMode == TextureMode::TileSet) RegisterTiles();
}

void SpriteRendererExtended::CreateDefaultMaterial() {
  auto created =
      std::make_shared<Engine::Material>(std::string(kShaderName), std::string(k_defaultMaterialName));
  created->SetInt(kDefaultMaterial, 1);
  setMaterial(std::move(created));
  // Tells OnDestroy that the renderer's material belongs to this component and may be detached.
  ownsMaterial_ = true;
  m_instanceID = gameObject().instanceId();
}

void SpriteRendererExtended::CopyMaterial(const Engine::Material& original) {
  setMaterial(original.Clone());
  ownsMaterial_ = true;
  m_instanceID = gameObject().instanceId();
}

// The pointer does not own the material, which the renderer's shared pointer keeps alive. Fetch it
// again after setMaterial rather than holding on to it.
Engine::Material* SpriteRendererExtended::material() const {
  Engine::SpriteRenderer* renderer = m_renderer.get();
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void SpriteRendererExtended::setMaterial(std::shared_ptr<Engine::Material> value) {
  Engine::SpriteRenderer* renderer = m_renderer.get();
  if (!renderer) {
    spdlog::warn("No renderer shared material");
    return;
  }
  renderer->setSharedMaterial(std::move(value));
}

void SpriteRendererExtended::OnDestroy() {
  // The handler captures this, and the animator may sit on a parent that outlives this object, so
  // the subscription has to end here.
  animated_.Reset();
  // Only the copies this component made are its own; a shared asset stays for the other sprites.
  if (!ownsMaterial_) return;
  if (Engine::SpriteRenderer* renderer = m_renderer.get()) renderer->setSharedMaterial(nullptr);
}

// --- Tiles ---------------------------------------------------------------------------------------------

glm::vec2 SpriteRendererExtended::TextureSize() const {
  const Engine::SpriteRenderer* renderer = m_renderer.get();
  // A zero size stands for "no sprite"; RegisterTiles and ShowTile test for it before dividing by
  // it.
  if (!renderer || !renderer->sprite()) return {0.0f, 0.0f};
  const Engine::Texture& texture = renderer->sprite()->texture();
  return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

glm::vec2 SpriteRendererExtended::TileOffset(std::int32_t column, std::int32_t row, glm::vec2 size) const {
  const auto stepX = static_cast<float>(m_tileSize.x + m_tileSpacing.x);
  const auto stepY = static_cast<float>(m_tileSize.y + m_tileSpacing.y);
  return {
      (static_cast<float>(m_tileOffset.x) + stepX * static_cast<float>(column)) / size.x,
      1.0f - (static_cast<float>(m_tileSize.y + m_tileOffset.y) + stepY * static_cast<float>(row)) / size.y};
}

void SpriteRendererExtended::RegisterTiles() {
  tilesOffsets_.clear();
  const glm::vec2 size = TextureSize();
  const std::int32_t stepX = m_tileSize.x + m_tileSpacing.x;
  const std::int32_t stepY = m_tileSize.y + m_tileSpacing.y;
  // Giving up here leaves the list empty, which SetPriamryTile and ShowTile both check for.
  if (size.x <= 0.0f || size.y <= 0.0f || stepX <= 0 || stepY <= 0 || m_tileSize.x <= 0 || m_tileSize.y <= 0)
    return;
  const auto width = static_cast<std::int32_t>(size.x);
  const auto height = static_cast<std::int32_t>(size.y);
  // One spacing is added because the last tile needs none after it: a width of 70 with tiles of 16
  // and spacing of 2 holds (70 + 2) / 18 = 4 columns, where 70 / 18 would give 3.
  const std::int32_t columns = (width + m_tileSpacing.x - m_tileOffset.x) / stepX;
  const std::int32_t rows = (height + m_tileSpacing.y - m_tileOffset.y) / stepY;
  tilesScale_ = {static_cast<float>(m_tileSize.x) / size.x, static_cast<float>(m_tileSize.y) / size.y};
  // Tiles are numbered row by row from the top left: with 4 columns, j = 5 is column 1 of row 1.
  // Testing columns first prevents a division by zero when the offset leaves no room for a tile.
  for (std::int32_t j = 0; columns > 0 && j < rows * columns; ++j) {
    const std::int32_t row = j / columns;
    tilesOffsets_.push_back(TileOffset(j - row * columns, row, size));
  }
  if (Engine::Material* target = material()) target->setMainTextureScale(tilesScale_);
}

void SpriteRendererExtended::SetPriamryTile(std::int32_t idx) {
  Engine::Material* target = material();
  if (!target || tilesOffsets_.empty()) return;
  const std::int32_t count = static_cast<std::int32_t>(tilesOffsets_.size());
  // Indices wrap around, so with 16 tiles 17 shows tile 1 and -1 shows tile 15.
  target->setMainTextureOffset(tilesOffsets_[static_cast<std::size_t>(Wrap(idx, count))]);
}

void SpriteRendererExtended::ShowTile(std::int32_t index) {
  if (!tilesOffsets_.empty()) {
    SetPriamryTile(index);
    return;
  }
  // Before tiles are registered, the first tile is placed with the same formulas.
  Engine::Material* target = material();
  // The index plays no part in this fallback. Scale is written along with the offset, since
  // RegisterTiles has not supplied one.
  const glm::vec2 size = TextureSize();
  if (!target || m_tileSize.x <= 0 || m_tileSize.y <= 0 || size.x <= 0.0f || size.y <= 0.0f) return;
  target->setMainTextureOffset(TileOffset(0, 0, size));
  target->setMainTextureScale(
      {static_cast<float>(m_tileSize.x) / size.x, static_cast<float>(m_tileSize.y) / size.y});
}

// --- Settings ------------------------------------------------------------------------------------------

void SpriteRendererExtended::Start() {
  ApplyAll();
}

void SpriteRendererExtended::ApplyAll() {
  // Tries again when Awake found no renderer or material, for instance because the renderer was
  // added later.
  if (!m_renderer || !material()) {
    m_renderer = GetComponent<Engine::SpriteRenderer>();
    TakeMaterial();
  }
  Engine::Material* target = material();
  if (!target) return;
  SetKeyword(*target, kPixelSnap, m_pixelPerfect);
  SetKeyword(*target, kSecondaryKeyword, static_cast<bool>(m_secondarySprite));
  // A non-null target implies a renderer, so m_renderer can be dereferenced here.
  if (m_renderer->sprite()) {
    if (m_textureMode == TextureMode::TileSet) {
      // Brings the float copy into line, or the next animation callback would put its old value
      // back into m_tileIndex.
      m_tileIdx = static_cast<float>(m_tileIndex);
      ShowTile(m_tileIndex);
    } else {
      target->setMainTextureOffset(m_primaryOffset);
      target->setMainTextureScale(m_primaryTiling);
    }
  }
  // Without a secondary sprite this clears the slot, so no earlier texture stays on the material.
  target->SetTexture(kSecondaryTexture, m_secondarySprite ? m_secondarySprite->sharedTexture() : nullptr);
  if (m_secondarySprite) {
    // Has to follow the primary placement above, because a linked secondary texture copies the
    // main offset and scale from the material.
    ApplySecondary();
    target->SetInt(kFusionMode, static_cast<int>(m_fusionMode));
    m_fusionModeValue = static_cast<float>(m_fusionMode);
  }
}

void SpriteRendererExtended::ApplySecondary() {
  Engine::Material* target = material();
  if (!target) return;
  const bool linked = m_linkWithPrimary;
  target->SetTextureOffset(kSecondaryTexture, linked ? target->mainTextureOffset() : m_secondaryOffset);
  target->SetTextureScale(kSecondaryTexture, linked ? target->mainTextureScale() : m_secondaryTiling);
  target->SetColor(kSecondaryColor, m_secondaryColor);
}

// Runs after the animator has written its values, so the fields already hold the new state and
// only need pushing to the material. Keywords and the secondary texture itself are not refreshed
// here.
void SpriteRendererExtended::OnDidApplyAnimationProperties() {
  Engine::Material* target = material();
  if (!target) return;
  if (m_renderer->sprite()) {
    if (m_textureMode == TextureMode::TileSet) {
      // The cast drops the fraction, so an animated value between two keys, such as 2.9, still
      // shows tile 2.
      m_tileIndex = static_cast<std::int32_t>(m_tileIdx);
      ShowTile(m_tileIndex);
    } else {
      target->setMainTextureOffset(m_primaryOffset);
      target->setMainTextureScale(m_primaryTiling);
    }
  }
  if (!m_secondarySprite) return;
  ApplySecondary();
  const auto animated = static_cast<std::int32_t>(m_fusionModeValue);
  // The mode is written only when its whole-number value changes, unlike the placement and colour,
  // which are pushed on every callback.
  if (animated == static_cast<std::int32_t>(m_fusionMode)) return;
  m_fusionMode = static_cast<FusionMode>(animated);
  target->SetInt(kFusionMode, animated);
}

// --- Properties ----------------------------------------------------------------------------------------

void SpriteRendererExtended::setOffset(glm::vec2 value) {
  // Stored even without a material, so that a later ApplyAll can still apply it outside tile mode.
  m_primaryOffset = value;
  if (Engine::Material* target = material()) target->setMainTextureOffset(value);
}

void SpriteRendererExtended::setTiling(glm::vec2 value) {
  m_primaryTiling = value;
  if (Engine::Material* target = material()) target->setMainTextureScale(value);
}

void SpriteRendererExtended::setTileIndex(std::int32_t value) {
  m_tileIndex = value;
  // Both forms change together; otherwise the next animation callback would restore the previous
  // tile.
  m_tileIdx = static_cast<float>(value);
  ShowTile(value);
}

void SpriteRendererExtended::setMask(std::shared_ptr<const Engine::Sprite> sprite) {
  // A null sprite removes the mask: the texture slot is emptied and the keyword switched off, so
  // the two stay in step.
  m_secondarySprite.asset = std::move(sprite);
  Engine::Material* target = material();
  if (!target) return;
  target->SetTexture(kSecondaryTexture, m_secondarySprite ? m_secondarySprite->sharedTexture() : nullptr);
  SetKeyword(*target, kSecondaryKeyword, static_cast<bool>(m_secondarySprite));
}

void SpriteRendererExtended::setMaskColor(Engine::Color color) {
  m_secondaryColor = color;
  if (Engine::Material* target = material()) target->SetColor(kSecondaryColor, color);
}

void SpriteRendererExtended::setFusionMode(FusionMode mode) {
  m_fusionMode = mode;
  // Keeps the float copy equal to the mode, so the animation callback sees no change and does not
  // undo this one.
  m_fusionModeValue = static_cast<float>(mode);
  if (Engine::Material* target = material()) target->SetInt(kFusionMode, static_cast<int>(mode));
}

void SpriteRendererExtended::setMaskOffset(glm::vec2 value) {
  // ApplySecondary reads this stored value whenever the mask is not linked to the primary texture.
  m_secondaryOffset = value;
  if (Engine::Material* target = material()) target->SetTextureOffset(kSecondaryTexture, value);
}

void SpriteRendererExtended::setMaskTiling(glm::vec2 value) {
  m_secondaryTiling = value;
  if (Engine::Material* target = material()) target->SetTextureScale(kSecondaryTexture, value);
}

}  // namespace Game::Presentation
