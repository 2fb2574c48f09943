#pragma once
// Game::LoadingScreen: the full-screen panel shown while a scene loads. The root shows it at start-up
// and at every scene load and hides it when the new scene reports ready. Until the interface toolkit
// draws it, it is a visible flag and a log line; the calls and their order are the contract.
namespace Game {

class LoadingScreen {
 public:
  static void Show();
  static void Hide();
  [[nodiscard]] static bool visible() { return visible_; }

 private:
  static inline bool visible_ = false;
};

}  // namespace Game
