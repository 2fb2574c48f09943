// Scratch vectors: lent cleared, with the capacity of their last use; a nested scope gets its own.
#include <gtest/gtest.h>

#include "engine/core/ScratchVector.h"

namespace {

TEST(ScratchVector, ComesBackClearedWithItsStorageAndNestedScopesGetTheirOwn) {
  const int* storage = nullptr;
  {
    Engine::ScratchVector<int> outer;
    outer->assign({1, 2, 3, 4, 5, 6, 7, 8});
    storage = outer->data();
    {
      Engine::ScratchVector<int> inner;
      EXPECT_TRUE(inner->empty());
      inner->push_back(9);
      EXPECT_NE(inner->data(), outer->data());
    }
    EXPECT_EQ(outer->size(), 8u);  // the inner scope left the outer list alone
  }
  Engine::ScratchVector<int> again;
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 8u);
  EXPECT_EQ(again->data(), storage);  // the same storage: no new allocation
}

}  // namespace
