#pragma once
// Engine::Screenshot: the drawn frame as a PNG.
//
// Capture(path) asks for the frame being drawn now; the render module writes it after the world and
// the overlays are drawn and before the frame is shown, so the file holds exactly what the player sees.
// Pending requests form a queue (a part of the engine context) emptied every frame. ReadPixels() reads the
// current framebuffer immediately (rows from the top), for tests and the render module.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

class Screenshot {
 public:
  static void Capture(std::string path);
  [[nodiscard]] static Image ReadPixels();
  // The render module's side: writes every pending capture of this frame; answers how many were written.
  // A file that cannot be written is logged and skipped.
  static int WritePending();

 private:
  static std::vector<std::string>& Pending();
};

}  // namespace Engine
