#pragma once
// Engine::ScratchVector<T>: a cleared std::vector lent for the length of a scope by a pool that keeps
// the vectors' capacity, so a list gathered every frame (a message's receivers, an object's graphics)
// allocates only until the pool has grown to the largest list seen. A scope opened inside another (a
// message sent from a message handler) borrows a vector of its own. Each thread has its own pool.
#include <cstddef>
#include <deque>
#include <vector>

namespace Engine {

template <typename T>
class ScratchVector {
 public:
  ScratchVector() : vector_(Borrow()) {}
  ~ScratchVector() { --pool().depth; }
  ScratchVector(const ScratchVector&) = delete;
  ScratchVector& operator=(const ScratchVector&) = delete;

  std::vector<T>& operator*() { return vector_; }
  std::vector<T>* operator->() { return &vector_; }

 private:
  struct Pool {
    std::deque<std::vector<T>> vectors;  // a deque: lent vectors stay in place while it grows
    std::size_t depth = 0;
  };
  static Pool& pool() {
    thread_local Pool threadPool;
    return threadPool;
  }
  static std::vector<T>& Borrow() {
    Pool& lender = pool();
    if (lender.depth == lender.vectors.size()) lender.vectors.emplace_back();
    std::vector<T>& vector = lender.vectors[lender.depth++];
    vector.clear();
    return vector;
  }

  std::vector<T>& vector_;
};

}  // namespace Engine
