#pragma once
// Game::UI::PlayOptionsPanel: the play and accessibility options (PlayOptions) and the way to the remapping
// screen. Each row is a button naming the option and its value; choosing it (a tap, a click, Return or
// the pad's A) moves to the next value, which is stored and takes effect at once (the interface scale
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
  };
  // Every option row, in the screen's order.
  [[nodiscard]] static const std::vector<Option>& options();

  static PlayOptionsPanel& Open(AUIManager& manager);

  void OnEnable() override;
  // Moves an option to its next value, stores it and shows it.
  void Choose(std::size_t option);
  [[nodiscard]] PushButton* optionButton(std::size_t option) const;
  [[nodiscard]] PushButton* controlsButton() const { return controls_.get(); }

 private:
  void Build();
  void Refresh();

  std::vector<Engine::Ref<PushButton>> buttons_;
  Engine::Ref<PushButton> controls_;
  std::vector<Engine::Subscription> clicks_;
};

}  // namespace Game::UI
