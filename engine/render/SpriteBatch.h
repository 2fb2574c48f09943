#pragma once
// Engine::SpriteBatch: the batched renderer. Callers submit textured quads with a sort key during a
// pass; Prepare() sorts them (sorting layer, order, height on screen, submission order; see
// SortingLayers) and groups quads that share texture and material (or materials that draw alike,
// Material::DrawsLike) into runs; Draw() issues one draw call per run. A quad that cannot join the run
// before it may join an earlier one that draws alike when nothing drawn after that run covers its pixels
// (drawing it earlier then shows the same picture): markers drawn with their own material under
// characters sorted among other sprites share one call. So draw calls never exceed the number of distinct
// material/texture runs after sorting.
//
// A quad of flat colour (AddFlatQuad) is drawn from a white patch, which WorldRenderer puts in its shared
// atlas page so that flat quads join the runs of the art and text around them.
//
// Colours are straight alpha; shaders output premultiplied colour and blending is
// (ONE, ONE_MINUS_SRC_ALPHA), except for opaque materials (Material::opaque), drawn without blending. A
// null material draws with the default sprite material.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureAtlas.h"

namespace Engine {

struct SpriteVertex {
  glm::vec2 position;
  glm::vec2 uv;
  std::uint32_t color;  // RGBA8, R in the lowest byte
};

struct SortKey {
  int layer = 0;
  int order = 0;
  float height = 0.0f;  // world y of the drawn object: higher draws first among equal orders
};

class SpriteBatch {
 public:
  explicit SpriteBatch(ShaderLibrary& shaders);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  void Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize);
  // Four corners: bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const SortKey& key, const Material* material, const Texture& texture,
               const SpriteVertex (&corners)[4]);
  // The corners' colours over white; their uvs are replaced by the white patch's. A quad with its own
  // material keeps its uvs over the lone 1x1 white texture, as such a material may sample around them.
  void AddFlatQuad(const SortKey& key, const Material* material, SpriteVertex (&corners)[4]);
  // Where flat colour comes from (the 1x1 white texture until set): a white image placed in an atlas.
  void setWhitePatch(const AtlasRegion& patch);
  void Prepare();
  void Draw();
  void End() {
    Prepare();
    Draw();
  }

  [[nodiscard]] std::size_t quadCount() const { return items_.size(); }
  [[nodiscard]] std::size_t runCount() const { return runs_.size(); }
  [[nodiscard]] int drawCalls() const { return drawCalls_; }
  [[nodiscard]] ShaderLibrary& shaders() { return shaders_; }

  static std::uint32_t PackColor(const Color& color);

 private:
  // The pixels a quad may touch, in the pass's units (its projection is axis-aligned).
  struct Bounds {
    glm::vec2 min, max;
    [[nodiscard]] bool Overlaps(const Bounds& other) const {
      return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
  };
  struct Item {
    SortKey key;
    std::uint32_t sequence;
    const Material* material;
    const Texture* texture;
    Bounds bounds;
  };
  struct Run {
    const Material* material;
    const Texture* texture;
    std::uint32_t firstQuad;
    std::uint32_t quadCount;
    Bounds bounds;         // of all its quads
    std::uint32_t opener;  // sorted position of its first quad
  };
  // How far back a quad looks for a run to join: quads of the runs it passes it tests one by one.
  static constexpr std::uint32_t kLookBackQuads = 256;
  static constexpr std::size_t kLookBackRuns = 16;
  [[nodiscard]] static bool DrawsWith(const Run& run, const Item& item) {
    return run.texture == item.texture && run.material->DrawsLike(*item.material);
  }
  // The run the quad at sorted position `position` joins; runs_.size() for a new one.
  [[nodiscard]] std::size_t RunFor(const Item& item, std::uint32_t position) const;
  // Grows the vertex and index buffers to hold at least `quads` (the only time they are re-specified).
  void Reserve(std::size_t quads);
  // Writes the sorted vertices after the previous pass's in the vertex buffer (from its start when they
  // would not fit) and returns the quad they start at.
  std::size_t Upload();

  ShaderLibrary& shaders_;
  Material defaultMaterial_;
  std::shared_ptr<const Texture> whitePatch_;
  glm::vec2 whitePatchUv_{0.5f, 0.5f};  // the patch's centre, so filtering reads white texels only
  glm::mat4 viewProjection_{1.0f};
  glm::ivec2 targetSize_{1, 1};
  std::vector<Item> items_;
  std::vector<SpriteVertex> submitted_;  // 4 per item, in submission order
  std::vector<std::uint32_t> order_;
  std::vector<SpriteVertex> sorted_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> runOf_;   // per sorted position
  std::vector<std::uint32_t> placed_;  // per run, while its quads are laid out
  glm::vec2 pixel_{1.0f, 1.0f};        // one pixel in the pass's units
  int drawCalls_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t capacity_ = 0;            // quads the vertex and index buffers hold
  std::size_t cursor_ = 0;              // quad where the next pass's vertices go
  std::vector<const Shader*> viewSet_;  // programs given this pass's camera and screen
  std::uint64_t context_ = 0;
};

}  // namespace Engine
