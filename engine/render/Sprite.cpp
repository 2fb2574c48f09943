/*
 * Turns an image file and its JSON description into a texture region with a pivot, scale and
 * border. Loading and rebaking share one path: read the description, rasterize, optionally trim,
 * then place the image in the atlas or in a texture of its own. Bad images end in a placeholder or
 * keep the old state, while on a first load a bad description is passed on as an error. Lookups by
 * asset path go through the asset database, which also caches placeholders for missing files.
 */
#include "engine/render/Sprite.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

#include "engine/render/TextureAtlas.h"

namespace Engine {

namespace {
constexpr std::uint32_t kMagenta = 0xFF00FFFFu;
constexpr int kPlaceholderSize = 32;

// These values stand for any key the description leaves out, and for all keys when there is no
// description file.
struct Description {
  float pixelsPerUnit = 100.0f;
  glm::vec2 pivot{0.5f, 0.5f};
  float density = 1.0f;
  glm::vec4 border{0, 0, 0, 0};
  bool atlas = true;
  TextureWrap wrap = TextureWrap::Clamp;
  TextureFilter filter = TextureFilter::Linear;
  bool trim = false;
  bool world = false;
};

// A sprite's image cut to its visible texels, and its pivot moved to the same image point.
struct Trimmed {
  Image image;
  glm::vec2 pivot;
};

// Example: in a 10x10 image with visible texels at x 4..5 and rows 2..3, the cut with its margin
// is x 3..6, rows 1..4, so 4x4. Its bottom-left corner lies at (3, 5) counted from below, and a
// pivot of (0.5, 0.5) becomes ((5-3)/4, (5-5)/4) = (0.5, 0).
Trimmed Trim(const Image& image, glm::vec2 pivot) {
  // The bounds start inside out, so the first visible texel sets all four, and right stays -1 when
  // there is none.
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y)[3] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {image, pivot};  // nothing shows: nothing to measure by
  // One clear texel kept around: the edge texels filter against it as they did before the cut.
  left = std::max(0, left - 1);
  // Clamping means a side whose visible texels touch the image border gets no margin.
  top = std::max(0, top - 1);
  right = std::min(image.width - 1, right + 1);
  bottom = std::min(image.height - 1, bottom + 1);
  const glm::vec2 whole{static_cast<float>(image.width), static_cast<float>(image.height)};
  const glm::vec2 cut{static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
  // The pivot counts from the bottom-left corner, image rows from the top.
  const glm::vec2 cutCorner{static_cast<float>(left), static_cast<float>(image.height - 1 - bottom)};
  return {image.Cropped(left, top, right - left + 1, bottom - top + 1), (pivot * whole - cutCorner) / cut};
}

float Number(const nlohmann::json& value, const std::string& key, float fallback, const std::string& file) {
  if (!value.contains(key)) return fallback;
  if (!value[key].is_number()) throw LoadError(file + ": \"" + key + "\" must be a number");
  return value[key].get<float>();
}

bool Flag(const nlohmann::json& value, const std::string& key, bool fallback, const std::string& file) {
  if (!value.contains(key)) return fallback;
  if (!value[key].is_boolean()) throw LoadError(file + ": \"" + key + "\" must be true or false");
  return value[key].get<bool>();
}

std::string Word(const nlohmann::json& value, const std::string& key, const std::string& file) {
  if (!value.contains(key)) return {};
  if (!value[key].is_string()) throw LoadError(file + ": \"" + key + "\" must be a string");
  return value[key].get<std::string>();
}

Description ReadDescription(const std::filesystem::path& imageFile) {
  Description description;
  std::filesystem::path file = imageFile.string() + ".json";
  // A sprite's own file replaces the folder's entirely; keys it omits fall back to the defaults,
  // not to sprites.json.
  if (!std::filesystem::is_regular_file(file)) file = imageFile.parent_path() / "sprites.json";
  if (!std::filesystem::is_regular_file(file)) return description;
  std::ifstream stream(file);
  const nlohmann::json value = nlohmann::json::parse(stream, nullptr, false);
  const std::string name = file.string();
  if (!value.is_object()) throw LoadError(name + ": not a JSON object");
  description.pixelsPerUnit = Number(value, "pixelsPerUnit", description.pixelsPerUnit, name);
  description.density = Number(value, "density", description.density, name);
  // Written as a negated comparison so that NaN is refused too. The value must be above zero
  // because size() divides by it.
  if (!(description.pixelsPerUnit > 0.0f) || description.pixelsPerUnit > 100000.0f)
    throw LoadError(name + ": \"pixelsPerUnit\" out of range");
  LoadContext context(name);
  if (value.contains("pivot")) FieldCodec<glm::vec2>::Read(value["pivot"], description.pivot, context);
  if (value.contains("border")) {
    const auto& border = value["border"];
    if (!border.is_array() || border.size() != 4) throw LoadError(name + ": \"border\" must be [l, b, r, t]");
    for (int i = 0; i < 4; ++i) {
      if (!border[i].is_number() || border[i].get<float>() < 0) throw LoadError(name + ": bad \"border\"");
      description.border[i] = border[i].get<float>();
    }
  }
  description.atlas = Flag(value, "atlas", description.atlas, name);
  description.trim = Flag(value, "trim", description.trim, name);
  description.world = Flag(value, "world", description.world, name);
  const std::string wrap = Word(value, "wrap", name);
  if (!wrap.empty() && wrap != "clamp" && wrap != "repeat")
    throw LoadError(name + ": unknown \"wrap\" " + wrap);
  // An empty word means the key is absent or holds an empty string; both keep the default.
  if (wrap == "repeat") description.wrap = TextureWrap::Repeat;
  const std::string filter = Word(value, "filter", name);
  if (!filter.empty() && filter != "linear" && filter != "nearest")
    throw LoadError(name + ": unknown \"filter\" " + filter);
  if (filter == "nearest") description.filter = TextureFilter::Nearest;
  return description;
}

// The texture a sprite file's image lands in and how the sprite maps onto it; SVG world art rasterized at
// `worldArtScale` times its density.
struct Placed {
  std::shared_ptr<const Texture> texture;
  Sprite::Def def;
};

Placed Place(const std::filesystem::path& file, const Description& description, TextureAtlas& atlas,
             float worldArtScale) {
  // The same factor scales the raster, pixelsPerUnit and border. With density 2 and art scale 1.5,
  // a world SVG is rasterized at 3 times its size and 100 pixels per unit become 300, so its world
  // size holds. Other files ignore the art scale, even when marked as world art.
  const float density =
      description.density * (description.world && file.extension() == ".svg" ? worldArtScale : 1.0f);
  Image image = Image::Load(file, density);
  const float pixelsPerUnit = description.pixelsPerUnit * density;
  const glm::vec4 border = description.border * density;
  // Wrap and filter belong to a whole texture, so an image that asks for anything but clamped,
  // linear sampling cannot share a page.
  if (description.atlas && description.wrap == TextureWrap::Clamp &&
      description.filter == TextureFilter::Linear) {
    // The image may be moved from here, so the rest of this branch reads only the placed copy.
    const Trimmed placed = description.trim && border == glm::vec4(0.0f)
                               ? Trim(image, description.pivot)
                               : Trimmed{std::move(image), description.pivot};
    AtlasRegion region = atlas.Add(placed.image);
    return {std::move(region.texture), Sprite::Def{region.rect, placed.pivot, pixelsPerUnit, border}};
  }
  auto texture = std::make_shared<Texture>(image, description.wrap, description.filter);
  return {std::move(texture),
          Sprite::Def{PixelRect{0, 0, image.width, image.height}, description.pivot, pixelsPerUnit, border}};
}
}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, const Def& def)
    : texture_(std::move(texture)),
      rect_(def.rect),
      pivot_(def.pivot),
      pixelsPerUnit_(def.pixelsPerUnit),
      border_(def.border) {}

// The rect counts rows from the top and v rises from the bottom, so the rect's lower edge gives
// v0. A rect at y 0, 50 high, in a texture 200 high spans v 0.75 to 1.
glm::vec4 Sprite::uvRect() const {
  const float width = static_cast<float>(texture_->width());
  const float height = static_cast<float>(texture_->height());
  return {static_cast<float>(rect_.x) / width, 1.0f - static_cast<float>(rect_.y + rect_.height) / height,
          static_cast<float>(rect_.x + rect_.width) / width, 1.0f - static_cast<float>(rect_.y) / height};
}

glm::vec2 Sprite::size() const {
  return {static_cast<float>(rect_.width) / pixelsPerUnit_,
          static_cast<float>(rect_.height) / pixelsPerUnit_};
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, TextureAtlas& atlas,
                                     float worldArtScale) {
  // Read outside the try block, so a bad description reaches the caller instead of becoming a
  // placeholder.
  const Description description = ReadDescription(file);
  try {
    Placed placed = Place(file, description, atlas, worldArtScale);
    auto sprite = std::make_shared<Sprite>(std::move(placed.texture), placed.def);
    // A stored path is what makes isWorldArt() true; other sprites, placeholders included, are
    // passed over by Rebake.
    if (description.world) sprite->source_ = file;
    return sprite;
  } catch (const LoadError& error) {
    spdlog::error("{}; drawing a placeholder", error.what());
    return Placeholder();
  }
}

void Sprite::Rebake(TextureAtlas& atlas, float worldArtScale) {
  if (!isWorldArt()) return;
  try {
    // The description is read again, so edits to it take effect here. Everything that can raise a
    // LoadError finishes before the first member is assigned, so a failure leaves texture, rect
    // and scale matching each other. Unlike in Load, a bad description is caught as well.
    Placed placed = Place(source_, ReadDescription(source_), atlas, worldArtScale);
    texture_ = std::move(placed.texture);
    rect_ = placed.def.rect;
    pivot_ = placed.def.pivot;
    pixelsPerUnit_ = placed.def.pixelsPerUnit;
    border_ = placed.def.border;
  } catch (const LoadError& error) {
    spdlog::error("{}; keeping the sprite as it was", error.what());
  }
}

// Pixels per unit equal the side length, so the square measures one world unit, with the default
// centred pivot. Each call makes a new texture.
std::shared_ptr<Sprite> Sprite::Placeholder() {
  auto texture = std::make_shared<Texture>(Image::Solid(kPlaceholderSize, kMagenta));
  auto sprite = std::make_shared<Sprite>(std::move(texture),
                                         Def{.rect = PixelRect{0, 0, kPlaceholderSize, kPlaceholderSize},
                                             .pixelsPerUnit = static_cast<float>(kPlaceholderSize)});
  sprite->placeholder_ = true;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Find(const std::string& assetPath) {
  AssetDatabase& assets = AssetDatabase::Get();
  try {
    return assets.Load<Sprite>(assetPath);
  } catch (const LoadError&) {
    // A file that exists failed for a reason other than being absent, such as a bad description,
    // so the error goes on to the caller.
    if (assets.Exists(assetPath)) throw;
  }
  // Cached under the missing path, so the line is logged once and later lookups are free.
  spdlog::error("sprite \"{}\" not found; drawing a placeholder", assetPath);
  std::shared_ptr<Sprite> placeholder = Placeholder();
  assets.Add(assetPath, placeholder);
  return placeholder;
}

void FieldCodec<AssetRef<Sprite>>::Read(const nlohmann::json& value, AssetRef<Sprite>& out,
                                        const LoadContext& context) {
  // Null clears the reference and draws no placeholder; only a path that cannot be found gets one.
  if (value.is_null()) {
    out = {};
    return;
  }
  if (!value.is_string()) context.Fail("expected a sprite path");
  try {
    // The path is kept as written even when the asset turns out to be the placeholder.
    out.path = value.get<std::string>();
    out.asset = Sprite::Find(out.path);
  } catch (const LoadError& error) {
    context.Fail(error.what());
  }
}

}  // namespace Engine
