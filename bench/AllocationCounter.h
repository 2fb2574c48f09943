#pragma once
// Counts every heap allocation of the process: malloc, calloc, realloc, the aligned forms and (through
// them) operator new, on every thread, and separately on the calling thread. The counting functions
// replace glibc's and hand the work to glibc's own allocator, so libraries (the GL driver, SDL, the C++
// runtime) are counted as well as our code. Include in exactly one source file of a benchmark program.
#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* pointer);
}

namespace Bench {
inline std::atomic<long long> allocationCount{0};
// Allocations made by the thread that reads it.
inline thread_local long long threadAllocationCount = 0;
inline void CountAllocation() {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  ++threadAllocationCount;
}
}  // namespace Bench

extern "C" {
void* malloc(std::size_t size) {
  Bench::CountAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Bench::CountAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
  Bench::CountAllocation();
  return __libc_realloc(pointer, size);
}
void free(void* pointer) {
  __libc_free(pointer);
}
void* memalign(std::size_t alignment, std::size_t size) {
  Bench::CountAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Bench::CountAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  Bench::CountAllocation();
  void* pointer = __libc_memalign(alignment, size);
  if (!pointer && size != 0) return ENOMEM;
  *result = pointer;
  return 0;
}
void* valloc(std::size_t size) {
  Bench::CountAllocation();
  return __libc_valloc(size);
}
void* pvalloc(std::size_t size) {
  Bench::CountAllocation();
  return __libc_pvalloc(size);
}
}
