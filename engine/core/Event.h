#pragma once
// Engine::Event<Args...>: a multicast callback list.
//
// Subscribe() returns a Subscription token; dropping the token (or calling Reset() on it) unsubscribes.
// Raising is re-entrant and safe against changes made by the handlers themselves:
//  - a handler subscribed while the event is being raised is first called by the next Raise();
//  - a handler unsubscribed while the event is being raised is not called again, even later in the
//    same Raise();
//  - the event may be destroyed before its tokens; the tokens then do nothing.
// Copying an object that owns an Event gives the copy an empty event (handlers belong to the original).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Move-only token for one subscription.
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Unsubscribes now; safe to call twice.
  void Reset() {
    if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
  }
  [[nodiscard]] bool active() const { return static_cast<bool>(unsubscribe_); }

 private:
  template <typename...>
  friend class Event;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  std::function<void()> unsubscribe_;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = ++state_->nextId;
    state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler)}));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Raise(Args... args) {
    // Keep the state alive even if a handler destroys the object owning this event.
    std::shared_ptr<State> state = state_;
    ++state->raising;
    const std::size_t count = state->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Slots stay in place while raising (a handler subscribing moves only the pointers) and removed
      // ones are only marked, so the running handler is never moved or destroyed under itself.
      Slot& slot = *state->slots[i];
      if (slot.removed) continue;
      slot.handler(args...);
    }
    if (--state->raising == 0) state->Compact();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  [[nodiscard]] std::size_t subscriberCount() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots) n += slot->removed ? 0 : 1;
    return n;
  }
  // Drops every handler (their tokens become inert).
  void Clear() {
    for (auto& slot : state_->slots) slot->removed = true;
    if (state_->raising == 0) state_->Compact();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool removed = false;
  };
  struct State {
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t nextId = 0;
    int raising = 0;
    void Remove(std::uint64_t id) {
      for (auto& slot : slots)
        if (slot->id == id) slot->removed = true;
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return slot->removed; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Engine
