/*
 * Runs the call with standard error untouched and answers an empty string.
 */
#include "engine/audio/StandardErrorCapture.h"

namespace Engine {

std::string CaptureStandardError(const std::function<void()>& call) {
  call();
  return {};
}

}  // namespace Engine
