#pragma once
// Engine::Ref<T>: a generation-checked handle to an engine object (a GameObject or a component).
//
// A Ref never dangles: once its target is destroyed it reads as null (get() answers nullptr and the
// bool conversion is false). Refs are cheap to copy (two integers) and convert to a Ref of a base type.
// Destroy is deferred to the end of the frame, so a Ref stays valid for the rest of the frame in which
// Destroy was asked for.
#include <compare>
#include <cstdint>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as with a pointer
  Ref(T* target) {        // NOLINT: a pointer converts implicitly, as with a pointer
    if (target) {
      slot_ = target->handleSlot();
      generation_ = target->handleGeneration();
    }
  }
  template <typename U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : slot_(other.slot_), generation_(other.generation_) {}  // NOLINT: upcast

  [[nodiscard]] T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ObjectTable::Lookup(slot_, generation_));
  }
  // Only on a Ref whose target is alive: test it first (if (ref) ...).
  T* operator->() const { return Alive(); }
  T& operator*() const { return *Alive(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Two Refs are equal when they were made from the same object (even after it was destroyed).
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <typename U>
  friend class Ref;
  T* Alive() const {
    T* target = get();
    QM_DEBUG_ASSERT(target != nullptr,
                    "dereferencing an empty or destroyed Ref: test it (if (ref)) before use");
    return target;
  }
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: made null
};

}  // namespace Engine
