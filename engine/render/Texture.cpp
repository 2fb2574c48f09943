/*
 * Creates, fills and frees one GL texture. Construction records the current context beside the new
 * name, and Release compares against it before deleting. Uploads and filter changes bind the
 * texture and leave it bound, so they disturb whatever 2D texture was bound on the active unit.
 */
#include "engine/render/Texture.h"

#include "engine/render/GlApi.h"

#include <utility>

#include "engine/render/Window.h"

namespace Engine {

namespace {
GLint WrapMode(TextureWrap wrap) {
  return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}
GLint FilterMode(TextureFilter filter) {
  return filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
}
}  // namespace

Texture::Texture(int width, int height, TextureWrap wrap, TextureFilter filter)
    : context_(Window::currentContext()), width_(width), height_(height), wrap_(wrap) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Storage only: the texels are undefined until Upload writes them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrap));
  setFilter(filter);
}

Texture::Texture(const Image& image, TextureWrap wrap, TextureFilter filter)
    : Texture(image.width, image.height, wrap, filter) {
  Upload(image, 0, 0);
}

Texture::~Texture() {
  Release();
}

// The source keeps id 0, which makes its later Release do nothing.
Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      context_(other.context_),
      width_(other.width_),
      height_(other.height_),
      wrap_(other.wrap_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  // Without this test a self-move would delete the texture it is meant to keep.
  if (this != &other) {
    Release();
    id_ = std::exchange(other.id_, 0);
    context_ = other.context_;
    width_ = other.width_;
    height_ = other.height_;
    wrap_ = other.wrap_;
  }
  return *this;
}

void Texture::Release() {
  // Names are plain numbers that another context may reuse, so deleting under the wrong one could
  // destroy an unrelated texture.
  if (id_ != 0 && context_ == Window::currentContext()) glDeleteTextures(1, &id_);
  id_ = 0;
}

void Texture::Upload(const Image& image, int x, int y) {
  // Texture rows go bottom-up, image rows top-down: upload flipped so v = 0 is the image bottom.
  Image flipped = image;
  flipped.FlipVertically();
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Converts the top-based y to GL's bottom-based one: an image 10 high at y = 4 in a texture 256
  // high starts at row 242.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - image.height, image.width, image.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, flipped.pixels.data());
}

void Texture::setFilter(TextureFilter filter) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterMode(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterMode(filter));
}

// Needs a current context; size stays 0 if the query writes nothing.
int Texture::MaxSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

// Needs an open window, whose destructor also destroys this texture, so the reference must not
// outlive it.
const Texture& Texture::White() {
  return Window::current()->whiteTexture();
}

}  // namespace Engine
