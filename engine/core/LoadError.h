#pragma once
// Engine::LoadError: the one error type of the scene, template and asset loaders.
//
// It names the file, the object and the field that were being read, so a bad scene or template is
// reported as one clear line; loaders throw it and catch it at their boundary, never in the frame loop.
#include <stdexcept>
#include <string>

namespace Engine {

class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
