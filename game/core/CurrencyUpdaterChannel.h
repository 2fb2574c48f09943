#pragma once
// Game::CurrencyUpdaterChannel<Tag>: the static side of a currency counter widget. The player data call
// Update when an amount changes and TriggerUpdate to ask for a refresh; counter widgets subscribe to
// the events. With no widget subscribed (the start scene, tests) the calls do nothing.
#include <cstdint>

#include "engine/core/Event.h"

namespace Game {

template <typename Tag>
class CurrencyUpdaterChannel {
 public:
  // (old amount, new amount, animate)
  static inline Engine::Event<std::int32_t, std::int32_t, bool> onUpdate;
  static inline Engine::Event<> onTriggerUpdate;

  static void Update(std::int32_t oldValue, std::int32_t newValue, bool animate) {
    onUpdate.Raise(oldValue, newValue, animate);
  }
  static void TriggerUpdate() { onTriggerUpdate.Raise(); }
};

}  // namespace Game
