#include "engine/physics/PairIndex.h"

#include <utility>

namespace Engine {

std::size_t PairIndex::Home(std::uint64_t key) const {
  // Keys are two small slot numbers side by side: mix every bit into the low ones the mask keeps.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & (entries_.size() - 1);
}

std::size_t PairIndex::SlotOf(std::uint64_t key) const {
  const std::size_t mask = entries_.size() - 1;
  std::size_t slot = Home(key);
  while (entries_[slot].key != key && entries_[slot].key != kNoKey) slot = (slot + 1) & mask;
  return slot;
}

std::size_t* PairIndex::Find(std::uint64_t key) {
  if (size_ == 0) return nullptr;
  Entry& entry = entries_[SlotOf(key)];
  return entry.key == key ? &entry.value : nullptr;
}

void PairIndex::Set(std::uint64_t key, std::size_t value) {
  if (entries_.empty() || (size_ + 1) * 2 > entries_.size()) Grow();
  Entry& entry = entries_[SlotOf(key)];
  if (entry.key != key) {
    entry.key = key;
    ++size_;
  }
  entry.value = value;
}

void PairIndex::Erase(std::uint64_t key) {
  if (size_ == 0) return;
  const std::size_t mask = entries_.size() - 1;
  std::size_t hole = SlotOf(key);
  if (entries_[hole].key != key) return;
  // Close the hole: an entry further along the run moves back into it unless its home lies after the
  // hole (cyclically), where a search for it would no longer pass the hole.
  for (std::size_t next = (hole + 1) & mask; entries_[next].key != kNoKey; next = (next + 1) & mask) {
    const std::size_t home = Home(entries_[next].key);
    const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (homeBetween) continue;
    entries_[hole] = entries_[next];
    hole = next;
  }
  entries_[hole] = Entry{};
  --size_;
}

void PairIndex::Clear() {
  for (Entry& entry : entries_) entry = Entry{};
  size_ = 0;
}

void PairIndex::Grow() {
  std::vector<Entry> old(entries_.empty() ? 64 : entries_.size() * 2);
  std::swap(old, entries_);
  size_ = 0;
  for (const Entry& entry : old)
    if (entry.key != kNoKey) Set(entry.key, entry.value);
}

}  // namespace Engine
