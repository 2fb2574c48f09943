#pragma once
// Engine::Sprite: a region of a texture with a pivot and a pixels-per-unit scale; an asset loaded from a
// PNG or SVG file.
//
// Loading: "sprites/x.svg" reads the image and an optional description beside it, "sprites/x.svg.json":
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "density": 1, "border": [l, b, r, t],
//    "atlas": true, "wrap": "clamp" | "repeat", "filter": "linear" | "nearest", "trim": false,
//    "world": false}
// A sprite without a description of its own takes its folder's, "sprites.json" beside it, if any.
// An SVG is rasterized at `density` times its size, and pixelsPerUnit is scaled by it so the world size
// stays the same. Sprites go into the shared atlas (batching across files) unless "atlas" is false or
// "wrap" is "repeat": tile sets and masks addressed in 0..1 of a whole texture must stay alone.
// "trim" keeps only the image's visible texels (and a clear one-texel margin, so filtering at the edge reads
// what it read before), with the pivot moved to the same image point: drawn by its pivot, as the world
// draws sprites, it covers the same pixels in less texture memory. Only a sprite in the atlas without a
// border is trimmed; an interface image stretched over a box would show the trimmed part larger.
// "world" marks art drawn in the world, seen through the main camera: its SVG is rasterized at the world
// art scale the loader is given times `density` (the renderer's view of how many texels the camera shows
// per art texel), with pixelsPerUnit scaled alike so its world size stays the same, and it can be
// rasterized again in place (Rebake) when that scale changes. Interface art keeps its own density.
// The pivot is in 0..1 of the sprite from its bottom-left corner; the border (for sliced drawing) is in
// pixels of the image as drawn at density 1.
// A missing or unreadable image logs one line naming the file and yields a magenta placeholder, so a
// scene with a bad sprite still loads and shows where the problem is.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

class TextureAtlas;

class Sprite : public Asset {
 public:
  // Which part of the texture, and how it maps to the world.
  struct Def {
    PixelRect rect;                // in texture pixels, top-left origin
    glm::vec2 pivot{0.5f, 0.5f};   // in fractions of the rect, from its bottom-left corner
    float pixelsPerUnit = 100.0f;  // texture pixels per world unit
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in texture pixels (sliced drawing)
  };
  Sprite(std::shared_ptr<const Texture> texture, const Def& def);

  [[nodiscard]] const Texture& texture() const { return *texture_; }
  [[nodiscard]] const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }
  // Pixels in the texture, top-left origin.
  [[nodiscard]] const PixelRect& rect() const { return rect_; }
  [[nodiscard]] glm::vec2 pivot() const { return pivot_; }
  [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Left, bottom, right, top, in texture pixels.
  [[nodiscard]] glm::vec4 border() const { return border_; }
  // Texture coordinates (u0, v0, u1, v1), v going up from the texture bottom.
  [[nodiscard]] glm::vec4 uvRect() const;
  // Size in world units.
  [[nodiscard]] glm::vec2 size() const;
  [[nodiscard]] bool isPlaceholder() const { return placeholder_; }

  // Reads a sprite file (see above), world art at `worldArtScale`; never throws for a bad image, only for
  // a bad description.
  static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, TextureAtlas& atlas,
                                      float worldArtScale = 1.0f);
  // World art only (see above); others answer false.
  [[nodiscard]] bool isWorldArt() const { return !source_.empty(); }
  // Rasterizes world art again from its file at `worldArtScale` into `atlas`, in place, so everything
  // drawing it shows the new texels at the same size; the region it had stays used. Keeps what it has
  // when the file can no longer be read.
  void Rebake(TextureAtlas& atlas, float worldArtScale);
  static std::shared_ptr<Sprite> Placeholder();
  // The sprite at an asset path, or the placeholder (logged once) when the file is missing.
  static std::shared_ptr<const Sprite> Find(const std::string& assetPath);

 private:
  std::shared_ptr<const Texture> texture_;
  PixelRect rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
  glm::vec4 border_;
  bool placeholder_ = false;
  std::filesystem::path source_;  // world art's file
};

// A missing sprite in scene data is drawn as the placeholder instead of failing the scene.
template <>
struct FieldCodec<AssetRef<Sprite>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  static void Read(const nlohmann::json& value, AssetRef<Sprite>& out, const LoadContext& context);
};

}  // namespace Engine
