#include "game/ui/PlayOptionsPanel.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/AUIManager.h"
#include "game/ui/BuiltPanel.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/ScreenBuilder.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PlayOptionsPanel, AUIPanel);

namespace {
using Strength = PlayOptions::AimAssistStrength;
using Cap = PlayOptions::FrameRateCap;
constexpr int kSortingOrder = 30;  // above the menus and the match screens, below the remapping screen
constexpr float kRowHeight = 48.0f;
constexpr float kTop = 560.0f;
constexpr std::array kUiScales = {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

std::string Translate(const std::string& term) {
  const Engine::Localization* localization = Engine::UI::UiSystem::Get().localization();
  return localization ? localization->Translate(term) : term;
}
std::string StrengthTerm(Strength strength) {
  switch (strength) {
    case Strength::Low:
      return "OPTION_LOW";
    case Strength::Medium:
      return "OPTION_MEDIUM";
    case Strength::Off:
      break;
  }
  return "OPTION_OFF";
}
Strength NextStrength(Strength strength) {
  return static_cast<Strength>((static_cast<int>(strength) + 1) % 3);
}
std::string SwitchTerm(bool on) {
  return on ? "OPTION_ON" : "OPTION_OFF";
}
// Scales between the steps (a hand-edited value) go to the next step up.
float NextScale(float scale) {
  const auto next =
      std::find_if(kUiScales.begin(), kUiScales.end(), [scale](float step) { return step > scale + 1e-3f; });
  return next == kUiScales.end() ? kUiScales.front() : *next;
}
}  // namespace

const std::vector<PlayOptionsPanel::Option>& PlayOptionsPanel::options() {
  static const std::vector<Option> rows = {
      {"OPTION_AIM_ASSIST_TOUCH", [](const PlayOptions& o) { return StrengthTerm(o.aimAssistTouch); },
       [](PlayOptions& o) { o.aimAssistTouch = NextStrength(o.aimAssistTouch); }},
      {"OPTION_AIM_ASSIST_PAD", [](const PlayOptions& o) { return StrengthTerm(o.aimAssistController); },
       [](PlayOptions& o) { o.aimAssistController = NextStrength(o.aimAssistController); }},
      {"OPTION_FRAME_RATE",
       [](const PlayOptions& o) {
         return o.frameRateCap == Cap::Uncapped ? std::string("OPTION_UNCAPPED")
                                                : std::to_string(static_cast<int>(o.frameRateCap));
       },
       [](PlayOptions& o) {
         o.frameRateCap = o.frameRateCap == Cap::Sixty    ? Cap::Thirty
                          : o.frameRateCap == Cap::Thirty ? Cap::Uncapped
                                                          : Cap::Sixty;
       }},
      {"OPTION_UI_SCALE", [](const PlayOptions& o) { return fmt::format("{:.0f} %", o.uiScale * 100.0f); },
       [](PlayOptions& o) { o.uiScale = NextScale(o.uiScale); }},
      {"OPTION_SCREEN_SHAKE", [](const PlayOptions& o) { return SwitchTerm(o.screenShake); },
       [](PlayOptions& o) { o.screenShake = !o.screenShake; }},
      {"OPTION_HIT_FLASH", [](const PlayOptions& o) { return SwitchTerm(o.hitFlash); },
       [](PlayOptions& o) { o.hitFlash = !o.hitFlash; }},
      {"OPTION_REDUCED_MOTION", [](const PlayOptions& o) { return SwitchTerm(o.reducedMotion); },
       [](PlayOptions& o) { o.reducedMotion = !o.reducedMotion; }},
      {"OPTION_HIGH_CONTRAST_HUD", [](const PlayOptions& o) { return SwitchTerm(o.highContrastHud); },
       [](PlayOptions& o) { o.highContrastHud = !o.highContrastHud; }},
      {"OPTION_RUMBLE", [](const PlayOptions& o) { return SwitchTerm(o.rumble); },
       [](PlayOptions& o) { o.rumble = !o.rumble; }},
  };
  return rows;
}

PlayOptionsPanel& PlayOptionsPanel::Open(AUIManager& manager) {
  return OpenBuiltPanel<PlayOptionsPanel>(manager, "PlayOptionsPanel", kSortingOrder,
                                          [](auto& panel) { panel.Build(); });
}

void PlayOptionsPanel::Build() {
  Engine::GameObject& root = gameObject();
  ScreenBuilder::Label(root, "Title",
                       {.anchor = {0.5f, 0.0f}, .position = {0.0f, 640.0f}, .size = {600.0f, 56.0f}},
                       "OPTIONS_TITLE", true, 40.0f)
      .setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  for (std::size_t i = 0; i < options().size(); ++i) {
    const float y = kTop - static_cast<float>(i) * kRowHeight;
    ScreenBuilder::Label(root, "Option",
                         {.anchor = {0.5f, 0.0f}, .position = {-180.0f, y}, .size = {420.0f, 40.0f}},
                         options()[i].term, true, 24.0f);
    PushButton& button = ScreenBuilder::Button(
        root, "Value", {.anchor = {0.5f, 0.0f}, .position = {170.0f, y}, .size = {240.0f, 40.0f}}, "", false);
    buttons_.push_back(&button);
    clicks_.push_back(button.onClick.Subscribe([this, i] { Choose(i); }));
  }
  controls_ = &ScreenBuilder::Button(
      root, "Controls", {.anchor = {0.5f, 0.0f}, .position = {-150.0f, 24.0f}, .size = {260.0f, 44.0f}},
      "CONTROLS", true);
  clicks_.push_back(controls_->onClick.Subscribe([this] {
    if (AUIManager* manager = UIManager()) ControlsPanel::Open(*manager);
  }));
  m_backButton = &ScreenBuilder::Button(
      root, "Back", {.anchor = {0.5f, 0.0f}, .position = {150.0f, 24.0f}, .size = {260.0f, 44.0f}}, "BACK",
      true);
  AUIPanel::Awake();  // the back button was made after the panel woke
  Refresh();
}

void PlayOptionsPanel::OnEnable() {
  Refresh();
}

PushButton* PlayOptionsPanel::optionButton(std::size_t option) const {
  return option < buttons_.size() ? buttons_[option].get() : nullptr;
}

void PlayOptionsPanel::Choose(std::size_t option) {
  if (option >= options().size()) return;
  PlayOptions chosen = PlayOptions::Current();
  options()[option].next(chosen);
  chosen.Save();
  Refresh();
}

void PlayOptionsPanel::Refresh() {
  const PlayOptions current = PlayOptions::Current();
  for (std::size_t i = 0; i < buttons_.size() && i < options().size(); ++i) {
    PushButton* button = buttons_[i].get();
    if (!button || !button->m_text) continue;
    const std::string value = options()[i].valueTerm(current);
    button->m_text->setText(value.starts_with("OPTION_") ? Translate(value) : value);
  }
}

}  // namespace Game::UI
