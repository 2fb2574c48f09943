#include "engine/platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMOOR_OTHER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMOOR_OTHER_ALLOCATOR 1
#endif
#endif

// Blocks freed between blocks still in use (the heap cannot shrink past those at its top) stay resident
// until their pages are given back.
TEST(ProcessMemoryTest, FreePagesInTheMiddleOfTheHeapGoBack) {
#if defined(QUILLMOOR_OTHER_ALLOCATOR) || !defined(__GLIBC__)
  GTEST_SKIP() << "the allocator here is not glibc's";
#else
  constexpr std::size_t kBlock = 16 * 1024, kBlocks = 4096;  // 64 MiB in blocks the heap serves itself
  std::vector<void*> blocks(kBlocks);
  for (void*& block : blocks) {
    block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
  }
  // One block in sixteen stays, the last among them: a long run's fragments.
  for (std::size_t i = 0; i < kBlocks; ++i)
    if (i % 16 != 15) std::free(blocks[i]);
  const auto before = Engine::ProcessMemory::ResidentBytes();
  ASSERT_TRUE(before.has_value());
  Engine::ProcessMemory::ReleaseFreePages();
  const auto after = Engine::ProcessMemory::ResidentBytes();
  for (std::size_t i = 15; i < kBlocks; i += 16) std::free(blocks[i]);
  EXPECT_LT(*after + 32 * 1024 * 1024, *before) << "resident " << *before << " then " << *after;
  EXPECT_GT(Engine::ProcessMemory::HeapInUseBytes().value_or(0), 0u);
#endif
}
