#pragma once
// Game::UI::PlayOptionsPanel: the play and accessibility options (PlayOptions) and the way to the remapping
// screen. Each row is a button naming the option and its value; choosing it (a tap, a click, Return or
// the pad's A) moves to the next value (the interface size, in steps of kUiScaleStep, also has smaller
// and larger buttons), which is stored and takes effect at once (the interface scale
// and the frame-rate cap with it; aim assist from the next frame of a match). Built in code and
// registered with the scene's UI manager the first time Open() asks for it, like ControlsPanel, so back
// returns to the settings or the pause panel that opened it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/PlayOptions.h"
#include "game/ui/AUIPanel.h"

namespace Game::UI {

class PushButton;

class PlayOptionsPanel : public AUIPanel {
 public:
  struct Option {
    std::string term;
    std::function<std::string(const PlayOptions&)> valueTerm;  // or a number, shown as it is
    std::function<void(PlayOptions&)> next;
    // Set for a value on a scale (the interface size): the row gets a smaller and a larger button, and
    // both ends hold rather than wrap.
    std::function<void(PlayOptions&)> previous = nullptr;
  };
  // Every option row, in the screen's order.
  [[nodiscard]] static const std::vector<Option>& options();
  static constexpr float kUiScaleStep = 0.1f;

  static PlayOptionsPanel& Open(AUIManager& manager);

  void OnEnable() override;
  // Moves an option to its next (or, on a scale, previous) value, stores it and shows it.
  void Choose(std::size_t option);
  void ChoosePrevious(std::size_t option);
  [[nodiscard]] PushButton* optionButton(std::size_t option) const;
  // The smaller / larger buttons of a scale's row (null for the other rows).
  [[nodiscard]] PushButton* smallerButton(std::size_t option) const;
  [[nodiscard]] PushButton* largerButton(std::size_t option) const;
  [[nodiscard]] PushButton* controlsButton() const { return controls_.get(); }

 private:
  void Build();
  void Refresh();
  void Step(std::size_t option, bool forward);

  std::vector<Engine::Ref<PushButton>> buttons_;
  std::vector<Engine::Ref<PushButton>> smaller_, larger_;  // per row; null where the row has none
  Engine::Ref<PushButton> controls_;
  std::vector<Engine::Subscription> clicks_;
};

}  // namespace Game::UI
