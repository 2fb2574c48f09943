/*
 * Collects screenshot paths in the engine context and later saves one framebuffer read to each of
 * them. Capture only appends a path, so nothing is written until WritePending runs, which needs
 * the finished frame still in the framebuffer.
 */
#include "engine/render/Screenshot.h"

#include <spdlog/spdlog.h>
#include "engine/render/GlApi.h"

#include "engine/core/EngineContext.h"
#include "engine/core/LoadError.h"

namespace Engine {

namespace {
struct Queue {
  std::vector<std::string> paths;
};
const EngineContext::Registration<Queue> registration{EngineContext::Part::Screenshots};
}  // namespace

std::vector<std::string>& Screenshot::Pending() {
  return EngineContext::Get<Queue>(EngineContext::Part::Screenshots).paths;
}

void Screenshot::Capture(std::string path) {
  Pending().push_back(std::move(path));
}

Image Screenshot::ReadPixels() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  Image image(viewport[2], viewport[3]);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // OpenGL returns the bottom row first, while the image is wanted from the top.
  image.FlipVertically();
  // The framebuffer's alpha is coverage bookkeeping, not transparency of the picture.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

int Screenshot::WritePending() {
  auto& pending = Pending();
  if (pending.empty()) return 0;
  const Image frame = ReadPixels();
  int written = 0;
  for (const std::string& path : pending) {
    // The try sits inside the loop so that one bad path does not stop the others. A failed path is
    // dropped with the rest by the clear below and is not retried.
    try {
      const std::filesystem::path file(path);
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
      frame.SavePng(file);
      ++written;
    } catch (const std::exception& error) {
      spdlog::error("screenshot {}: {}", path, error.what());
    }
  }
  pending.clear();
  return written;
}

}  // namespace Engine
