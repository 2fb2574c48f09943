#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Engine::Detail {

void AssertFailed(const char* condition, const char* file, int line, const char* hint) {
  // stderr straight away: the logger may be what is broken, and the process ends on the next line.
  std::fprintf(stderr, "assertion failed: %s at %s:%d: %s\n", condition, file, line, hint);
  std::fflush(stderr);
  std::abort();
}

}  // namespace Engine::Detail
