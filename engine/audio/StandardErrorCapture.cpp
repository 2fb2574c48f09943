/*
 * Points the standard error descriptor at a temporary file for one call, then reads the file back.
 * Swapping the descriptor also catches code that writes to it without using the stderr stream.
 */
#include "engine/audio/StandardErrorCapture.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace Engine {

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Puts the saved standard error back, also when the call throws.
struct Restore {
  explicit Restore(int descriptor) : saved(descriptor) {}
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;
  ~Restore() {
    // Text still buffered belongs to the capture, so it is flushed before the descriptor is
    // switched back.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  int saved;
};
}  // namespace

std::string CaptureStandardError(const std::function<void()>& call) {
  const std::unique_ptr<std::FILE, FileCloser> capture(std::tmpfile());
  // Sends earlier buffered text to its old destination, not into the capture.
  std::fflush(stderr);
  const int saved = capture ? dup(STDERR_FILENO) : -1;
  if (saved < 0 || dup2(fileno(capture.get()), STDERR_FILENO) < 0) {
    if (saved >= 0) close(saved);
    call();
    return {};
  }
  {
    const Restore restore(saved);
    call();
  }
  std::string captured;
  char buffer[4096];
  // The duplicated descriptor shares its file position, which the writes left at the end.
  std::rewind(capture.get());
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, capture.get())) > 0;)
    captured.append(buffer, count);
  return captured;
}

}  // namespace Engine
