/*
 * Collects textured quads for one pass, sorts them by layer, order and height, and merges them
 * into runs that share a draw call. Begin resets the pass, the add methods record one item and
 * four vertices per quad, Prepare builds the sorted vertices and runs, and Draw uploads and issues
 * them. Prepare must therefore follow the last added quad and precede Draw. Materials and textures
 * are held by plain pointer, so they must outlive the draw.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/render/Window.h"

namespace Engine {

namespace {
std::uint32_t Channel(float value) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::uint32_t SpriteBatch::PackColor(const Color& color) {
  // Red takes the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
  // a, the order the colour attribute reads. Opaque red packs to 0xFF0000FF.
  return Channel(color.r) | (Channel(color.g) << 8) | (Channel(color.b) << 16) | (Channel(color.a) << 24);
}

SpriteBatch::SpriteBatch(ShaderLibrary& shaders) : shaders_(shaders), context_(Window::currentContext()) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps bytes 0..255 to 0..1 in the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex),
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  // The vertex array remembers this binding, so it must be made while the array is bound. It does
  // not remember GL_ARRAY_BUFFER, which is why Draw binds that again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  // These names mean something only in the context that made them; under another one they could
  // delete unrelated objects.
  if (context_ != Window::currentContext()) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void SpriteBatch::Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize) {
  viewProjection_ = viewProjection;
  targetSize_ = targetSize;
  // World size of one target pixel, as clip space is 2 wide. A view 16 units wide has a first
  // matrix entry of 0.125, and over 1600 pixels that gives 2 / (0.125 * 1600) = 0.01. Only the
  // diagonal is read, so the view must not be rotated.
  pixel_ = 2.0f / (glm::abs(glm::vec2(viewProjection[0][0], viewProjection[1][1])) * glm::vec2(targetSize));
  items_.clear();
  submitted_.clear();
  runs_.clear();
  drawCalls_ = 0;
}

void SpriteBatch::AddQuad(const SortKey& key, const Material* material, const Texture& texture,
                          const SpriteVertex (&corners)[4]) {
  Bounds bounds{corners[0].position, corners[0].position};
  for (const SpriteVertex& corner : corners) {
    bounds.min = glm::min(bounds.min, corner.position);
    bounds.max = glm::max(bounds.max, corner.position);
  }
  // A pixel's margin: snapping moves corners by up to half a pixel, and quads meeting at an edge share it.
  bounds.min -= pixel_;
  bounds.max += pixel_;
  // The sequence number is also the item's index, and its corners start at four times that in
  // submitted_. Every call must add exactly one item and four vertices to keep this true.
  items_.push_back({key, static_cast<std::uint32_t>(items_.size()), material ? material : &defaultMaterial_,
                    &texture, bounds});
  submitted_.insert(submitted_.end(), std::begin(corners), std::end(corners));
}

// Without a material, the quad samples the white patch, so it can join a run of sprites from the
// same atlas page. This overwrites the uv values in the caller's array; with a material they stay
// as given.
void SpriteBatch::AddFlatQuad(const SortKey& key, const Material* material, SpriteVertex (&corners)[4]) {
  if (material || !whitePatch_) {
    AddQuad(key, material, Texture::White(), corners);
    return;
  }
  for (SpriteVertex& corner : corners) corner.uv = whitePatchUv_;
  AddQuad(key, nullptr, *whitePatch_, corners);
}

void SpriteBatch::setWhitePatch(const AtlasRegion& patch) {
  whitePatch_ = patch.texture;
  const glm::vec2 page{static_cast<float>(patch.texture->width()),
                       static_cast<float>(patch.texture->height())};
  // Sampling the patch's centre keeps filtering away from its edges. A 4x4 patch at (10, 20) on a
  // 100x100 page gives uv (0.12, 0.78).
  const glm::vec2 centre{static_cast<float>(patch.rect.x) + static_cast<float>(patch.rect.width) * 0.5f,
                         static_cast<float>(patch.rect.y) + static_cast<float>(patch.rect.height) * 0.5f};
  whitePatchUv_ = {centre.x / page.x, 1.0f - centre.y / page.y};  // texture rows go bottom-up
}

void SpriteBatch::Prepare() {
  order_.resize(items_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Item& left = items_[a];
    const Item& right = items_[b];
    if (left.key.layer != right.key.layer) return left.key.layer < right.key.layer;
    if (left.key.order != right.key.order) return left.key.order < right.key.order;
    if (left.key.height != right.key.height) return left.key.height > right.key.height;
    // Sequence numbers are unique, so ties fall back to submission order and the result is fixed
    // although std::sort is not stable.
    return left.sequence < right.sequence;
  });
  runs_.clear();
  runOf_.resize(order_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    const Item& item = items_[order_[i]];
    // An index equal to the number of runs means that none can take this quad and a new one opens.
    // RunFor reads runOf_ for earlier positions only, which this loop has already filled.
    const std::size_t run = RunFor(item, i);
    if (run == runs_.size()) {
      runs_.push_back({item.material, item.texture, 0, 0, item.bounds, i});
    } else {
      runs_[run].bounds.min = glm::min(runs_[run].bounds.min, item.bounds.min);
      runs_[run].bounds.max = glm::max(runs_[run].bounds.max, item.bounds.max);
    }
    ++runs_[run].quadCount;
    runOf_[i] = static_cast<std::uint32_t>(run);
  }
  // Each run's quads one after another, in sorted order within the run.
  std::uint32_t next = 0;
  for (Run& run : runs_) {
    // Running totals give each run its place: runs of 3, 2 and 4 quads start at 0, 3 and 5.
    run.firstQuad = next;
    next += run.quadCount;
  }
  placed_.assign(runs_.size(), 0);
  sorted_.resize(submitted_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    const std::uint32_t run = runOf_[i];
    const std::uint32_t quad = runs_[run].firstQuad + placed_[run]++;
    std::copy_n(submitted_.begin() + static_cast<std::ptrdiff_t>(order_[i]) * 4, 4,
                sorted_.begin() + static_cast<std::ptrdiff_t>(quad) * 4);
  }
}

// Finds a run this quad can join without changing the picture. For quads using textures A, B, A,
// the third joins the first run if it does not overlap the B quad; otherwise it opens a third run.
std::size_t SpriteBatch::RunFor(const Item& item, std::uint32_t position) const {
  const std::size_t last = runs_.size();
  if (last == 0) return last;
  if (DrawsWith(runs_.back(), item)) return last - 1;
  // Going back run by run: every quad of the runs passed is drawn after the one joined but sorted
  // before this one, so none of them may cover its pixels.
  std::uint32_t budget = kLookBackQuads;
  for (std::size_t k = last; k-- > 0 && last - k <= kLookBackRuns;) {
    const Run& run = runs_[k];
    // A match is tested before overlap because the quad is appended after the run's own quads, so
    // covering those is harmless. The newest run was already tried above.
    if (k + 1 < last && DrawsWith(run, item)) return k;
    if (!run.bounds.Overlaps(item.bounds)) continue;
    const std::uint32_t span = position - run.opener;  // the run's quads are among these
    // Giving up here costs at most an extra draw call, never a wrong order, and bounds the search
    // for each quad.
    if (span > budget) return last;
    budget -= span;
    // The run's box can enclose empty space, so its quads are checked one by one before the search
    // gives up.
    for (std::uint32_t j = run.opener; j < position; ++j)
      if (runOf_[j] == k && items_[order_[j]].bounds.Overlaps(item.bounds)) return last;
  }
  return last;
}

// Needs the vertex array and vertex buffer bound, as Draw does before uploading. With room for 100
// quads, a pass of 150 grows it to 300. Index block q always points at vertices 4q to 4q+3, so the
// indices change only when the buffer grows.
void SpriteBatch::Reserve(std::size_t quads) {
  if (quads <= capacity_) return;
  // Room for a few passes of this size, so the passes of a frame follow each other in the buffer.
  capacity_ = std::max(quads * 2, capacity_ * 2);
  std::vector<std::uint32_t> indices(capacity_ * 6);
  for (std::size_t q = 0; q < capacity_; ++q) {
    const auto base = static_cast<std::uint32_t>(q * 4);
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(SpriteVertex)), nullptr,
               GL_DYNAMIC_DRAW);
  // The new storage holds none of the earlier vertices, so writing starts over.
  cursor_ = 0;
}

std::size_t SpriteBatch::Upload() {
  const std::size_t quads = items_.size();
  Reserve(quads);
  // A pass must lie in one piece: with room for 300 and the cursor at 250, 60 quads go to the
  // start.
  if (cursor_ + quads > capacity_) cursor_ = 0;
  const std::size_t first = cursor_;
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * 4 * sizeof(SpriteVertex)),
                  static_cast<GLsizeiptr>(sorted_.size() * sizeof(SpriteVertex)), sorted_.data());
  cursor_ += quads;
  return first;
}

void SpriteBatch::Draw() {
  if (runs_.empty()) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const std::size_t firstQuad = Upload();
  glEnable(GL_BLEND);
  // Colours are expected premultiplied by alpha, so the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const Shader* boundShader = nullptr;
  const Material* appliedMaterial = nullptr;
  const Texture* boundTexture = nullptr;
  viewSet_.clear();
  bool blending = true;
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs_) {
    // Equality means a mismatch: an opaque material while blending is on, or the reverse.
    if (run.material->opaque() == blending) {
      blending = !blending;
      if (blending) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    const Shader& shader = shaders_.Find(run.material->shaderName());
    if (&shader != boundShader) {
      glUseProgram(shader.program());
      // A program keeps its uniforms: the camera and screen are set once per pass and program.
      if (std::find(viewSet_.begin(), viewSet_.end(), &shader) == viewSet_.end()) {
        glUniformMatrix4fv(shader.Location("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform2f(shader.Location("u_ScreenSize"), static_cast<float>(targetSize_.x),
                    static_cast<float>(targetSize_.y));
        viewSet_.push_back(&shader);
      }
      boundShader = &shader;
      // Uniforms belong to a program, so the material must be applied again after a switch, even
      // if it was the last one used.
      appliedMaterial = nullptr;
    }
    if (run.material != appliedMaterial) {
      run.material->Apply(shader);
      appliedMaterial = run.material;
    }
    if (run.texture != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, run.texture->id());
      boundTexture = run.texture;
    }
    // Skipping index blocks also selects the vertices: a pass placed at quad 100 with a run
    // starting at 3 begins at byte 103 * 6 * 4 = 2472.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>((firstQuad + run.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  // Blending is left on whichever kind of run came last.
  if (!blending) glEnable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace Engine
