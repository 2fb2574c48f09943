#pragma once
// Game::UI::ACurrencyUpdater: a currency counter, a text that counts up or down to the balance. Each kind
// (coins, diamonds) shares one channel among all its counters: the player data call Update(from, to,
// animate) on every change of the balance (animate false when they load), and a screen calls
// TriggerUpdate() when the change should start counting on screen (after a purchase, a reward, a result).
// A change is counted in about the kind's k_duration whatever its size, from the number this counter
// shows, and ends exactly on the balance; a counter enabled with nothing pending shows the balance at once.
// Numbers are grouped in the game's number format ("n0"). The Text is the one on the counter's object.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class ACurrencyUpdater : public Engine::Behaviour {
 public:
  // What every counter of one kind shares.
  struct Channel {
    Engine::Event<> onUpdateEvent;
    std::int32_t lastDisplayedValue = 0;  // the balance before the latest change
    std::int32_t toDisplayValue = 0;
    std::int32_t currentDisplayedValue = 0;  // the value last written by any counter of the kind
  };

  bool m_animateOnEnable = true;

  static void Describe(Engine::TypeBuilder<ACurrencyUpdater>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void UpdateValue();
  void SetAmount(std::int32_t amount);
  [[nodiscard]] std::int32_t currentDisplayed() const { return currentDisplayed_; }

 protected:
  [[nodiscard]] virtual Channel& channel() const = 0;
  [[nodiscard]] virtual float duration() const = 0;

 private:
  Engine::Routine Count(std::int32_t difference, float seconds);

  Engine::Ref<Engine::UI::Text> field_;
  std::int32_t currentDisplayed_ = 0;
  Engine::RoutineHandle count_;
  bool counting_ = false;
  Engine::Subscription updateRequested_;
};

// One kind of counter: the channel its counters share and its duration, Self::k_duration seconds.
template <typename Self>
class ACurrencyUpdaterOf : public ACurrencyUpdater {
 public:
  static void Update(std::int32_t from, std::int32_t to, bool animate) {
    shared_.lastDisplayedValue = from;
    shared_.toDisplayValue = to;
    if (!animate) shared_.currentDisplayedValue = to;
  }
  static void TriggerUpdate() { shared_.onUpdateEvent.Raise(); }
  [[nodiscard]] static const Channel& state() { return shared_; }

 protected:
  [[nodiscard]] Channel& channel() const override { return shared_; }
  [[nodiscard]] float duration() const override { return Self::k_duration; }

 private:
  static inline Channel shared_;
};

}  // namespace Game::UI
