/*
 * Gives each new object a fresh instance id and a slot in the object table, taking a freed slot
 * before the table grows.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
const EngineContext::Registration<ObjectTable::Table> registration{EngineContext::Part::ObjectTable};
}

Object::Object() {
  ObjectTable::Table& table = ObjectTable::Get();
  instanceId_ = table.nextInstanceId++;
  if (table.freeSlots.empty()) {
    slot_ = static_cast<std::uint32_t>(table.entries.size());
    table.entries.push_back({});
  } else {
    slot_ = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  table.entries[slot_].object = this;
  generation_ = table.entries[slot_].generation;
  ++table.liveObjects;
}

Object::~Object() {
  ObjectTable::Table& table = ObjectTable::Get();
  auto& entry = table.entries[slot_];
  entry.object = nullptr;
  // The next object in this slot takes the new generation, so handles made for this one no longer
  // match.
  ++entry.generation;
  table.freeSlots.push_back(slot_);
  --table.liveObjects;
}

}  // namespace Engine
