#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>

namespace Engine::ProcessMemory {

std::optional<std::uint64_t> ResidentBytes() {
  // statm: total program size, then resident pages.
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return std::nullopt;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  return resident * static_cast<std::uint64_t>(page);
}

std::optional<std::uint64_t> HeapInUseBytes() {
#ifdef __GLIBC__
  // Small blocks in the arenas plus the large ones mapped on their own.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::uint64_t>(info.uordblks) + static_cast<std::uint64_t>(info.hblkhd);
#else
  return std::nullopt;
#endif
}

void ReleaseFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

double Mebibytes(std::optional<std::uint64_t> bytes) {
  return bytes ? static_cast<double>(*bytes) / (1024.0 * 1024.0) : 0.0;
}

}  // namespace Engine::ProcessMemory
