#pragma once
// Counts heap allocations made through global operator new, for benchmarks that claim "no allocation".
// Include in exactly one source file of a benchmark program: it replaces the global operators.
#include <atomic>
#include <cstdlib>
#include <new>

// The replaced operators pair malloc with free on purpose; GCC cannot see that across the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Bench {
inline std::atomic<long long> allocationCount{0};
}

void* operator new(std::size_t size) {
  Bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
