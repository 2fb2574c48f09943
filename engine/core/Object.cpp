#include "engine/core/Object.h"

namespace Engine {

namespace {
std::int32_t nextInstanceId = 1;
std::size_t liveObjects = 0;
}  // namespace

std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::vector<std::uint32_t>& ObjectTable::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

std::size_t ObjectTable::liveCount() {
  return liveObjects;
}

Object::Object() : instanceId_(nextInstanceId++) {
  auto& entries = ObjectTable::Entries();
  auto& free = ObjectTable::FreeSlots();
  if (free.empty()) {
    slot_ = static_cast<std::uint32_t>(entries.size());
    entries.push_back({});
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  entries[slot_].object = this;
  generation_ = entries[slot_].generation;
  ++liveObjects;
}

Object::~Object() {
  auto& entry = ObjectTable::Entries()[slot_];
  entry.object = nullptr;
  ++entry.generation;
  ObjectTable::FreeSlots().push_back(slot_);
  --liveObjects;
}

}  // namespace Engine
