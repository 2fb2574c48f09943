#pragma once
// Engine::PairIndex: where each touching contact pair sits in PhysicsWorld's list, by the pair's key.
//
// Contacts begin and end every step, so the index keeps its entries in one flat table (open addressing,
// linear probing, removal by shifting the following entries back) that grows while the pairs grow in number
// and never gives memory back: a steady frame allocates nothing for it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class PairIndex {
 public:
  // No pair has this key (its two collider slots would both be -1).
  static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

  // The stored position, or null; valid until the next Set or Erase.
  [[nodiscard]] std::size_t* Find(std::uint64_t key);
  // Stores `value` under `key`, replacing what was there.
  void Set(std::uint64_t key, std::size_t value);
  void Erase(std::uint64_t key);
  // Forgets every entry and keeps the table.
  void Clear();
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  struct Entry {
    std::uint64_t key = kNoKey;
    std::size_t value = 0;
  };
  [[nodiscard]] std::size_t Home(std::uint64_t key) const;
  [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const;  // its entry, or the empty one ending its run
  void Grow();

  std::vector<Entry> entries_;  // a power of two in size, at most half full
  std::size_t size_ = 0;
};

}  // namespace Engine
