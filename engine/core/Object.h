#pragma once
// Engine::Object: base of everything the engine creates and destroys (game objects and components).
//
// Every object has an instanceId() that is unique for the whole run (never reused) and a slot in the
// object table that Ref<T> handles check: once the object is really destroyed (at the end of the frame in
// which Destroy was asked for), its slot's generation changes and every Ref to it reads as null.
#include <cstdint>
#include <vector>

#include "engine/core/EngineContext.h"

namespace Engine {

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] std::int32_t instanceId() const { return instanceId_; }
  [[nodiscard]] std::uint32_t handleSlot() const { return slot_; }
  [[nodiscard]] std::uint32_t handleGeneration() const { return generation_; }

 private:
  std::int32_t instanceId_;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

// The table behind Ref<T>, a part of the engine context: objects register at construction, leave at
// destruction. Objects must not outlive the context they were made in.
class ObjectTable {
 public:
  [[nodiscard]] static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
    const auto& entries = Get().entries;
    if (slot >= entries.size()) return nullptr;
    const Entry& entry = entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
  }
  [[nodiscard]] static std::size_t liveCount() { return Get().liveObjects; }

  struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  struct Table {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::int32_t nextInstanceId = 1;
    std::size_t liveObjects = 0;
  };

 private:
  friend class Object;
  static Table& Get() { return EngineContext::Get<Table>(EngineContext::Part::ObjectTable); }
};

}  // namespace Engine
