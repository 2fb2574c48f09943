/*
 * Shows the play options as a table of rows and changes them one step at a time. options()
 * describes each row by a term, a function for its value and functions that step it; Build() makes
 * the buttons from that table, and their clicks reach Step(), which changes a copy of the current
 * options, saves it and has Refresh() rewrite the values. The button vectors are indexed like
 * options(), so a new option needs only a new table row, as long as every vector gets an entry for
 * it.
 */
#include "game/ui/PlayOptionsPanel.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/AUIManager.h"
#include "game/ui/BuiltPanel.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(PlayOptionsPanel, AUIPanel);

namespace {
using Widgets::Translate;
using Strength = PlayOptions::AimAssistStrength;
using Cap = PlayOptions::FrameRateCap;
constexpr int kSortingOrder = 30;  // above the menus and the match screens, below the remapping screen
constexpr float kRowHeight = 48.0f;
constexpr float kTop = 560.0f;

std::string StrengthTerm(Strength strength) {
  switch (strength) {
    case Strength::Low:
      return "OPTION_LOW";
    case Strength::Medium:
      return "OPTION_MEDIUM";
    case Strength::Off:
      break;
  }
  // Off ends up here together with any value outside the enum.
  return "OPTION_OFF";
}
Strength NextStrength(Strength strength) {
  // Relies on the three strengths being numbered 0 to 2: after 2 comes (2 + 1) % 3 = 0.
  return static_cast<Strength>((static_cast<int>(strength) + 1) % 3);
}
std::string SwitchTerm(bool on) {
  return on ? "OPTION_ON" : "OPTION_OFF";
}
// The neighbouring step of the scale, held at the ends; a hand-edited value between steps goes to the
// step beyond it in the direction asked.
float StepScale(float scale, int direction) {
  const float step = PlayOptionsPanel::kUiScaleStep;
  // The scale counted in steps from the minimum; a fraction means it lies between two steps.
  const float position = (scale - PlayOptions::kMinUiScale) / step;
  // From 2.4, up gives floor(2.401) + 1 = 3 and down gives ceil(2.399) - 1 = 2. The 1e-3 absorbs
  // float error: a 2 stored as 1.9999 would otherwise go "up" to 2 and the button would seem dead.
  const float index =
      direction > 0 ? std::floor(position + 1e-3f) + 1.0f : std::ceil(position - 1e-3f) - 1.0f;
  const float stepped = PlayOptions::kMinUiScale + index * step;
  // Rounding to hundredths keeps float residue out of the saved value, and the clamp afterwards
  // holds the result at the ends of the range.
  return std::clamp(std::round(stepped * 100.0f) / 100.0f, PlayOptions::kMinUiScale,
                    PlayOptions::kMaxUiScale);
}
}  // namespace

const std::vector<PlayOptionsPanel::Option>& PlayOptionsPanel::options() {
  // Built once on first use and shared. The last function of a row, the step back, is given only
  // for a scale; the other rows leave it empty and cycle forwards. Row order here is the order on
  // screen.
  static const std::vector<Option> rows = {
      {"OPTION_AIM_ASSIST_TOUCH", [](const PlayOptions& o) { return StrengthTerm(o.aimAssistTouch); },
       [](PlayOptions& o) { o.aimAssistTouch = NextStrength(o.aimAssistTouch); }},
      {"OPTION_AIM_ASSIST_PAD", [](const PlayOptions& o) { return StrengthTerm(o.aimAssistController); },
       [](PlayOptions& o) { o.aimAssistController = NextStrength(o.aimAssistController); }},
      {"OPTION_FRAME_RATE",
       [](const PlayOptions& o) {
         // A numeric cap is shown as its enum value, so the enumerators must carry the actual
         // frame rates.
         return o.frameRateCap == Cap::Uncapped ? std::string("OPTION_UNCAPPED")
                                                : std::to_string(static_cast<int>(o.frameRateCap));
       },
       [](PlayOptions& o) {
         // Cycles Sixty, Thirty, Uncapped and back to Sixty, which also takes in any value not
         // listed.
         o.frameRateCap = o.frameRateCap == Cap::Sixty    ? Cap::Thirty
                          : o.frameRateCap == Cap::Thirty ? Cap::Uncapped
                                                          : Cap::Sixty;
       }},
      {"OPTION_UI_SCALE", [](const PlayOptions& o) { return fmt::format("{:.0f} %", o.uiScale * 100.0f); },
       [](PlayOptions& o) { o.uiScale = StepScale(o.uiScale, 1); },
       [](PlayOptions& o) { o.uiScale = StepScale(o.uiScale, -1); }},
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
    // Row 3, for example, sits at 560 - 3 * 48 = 416.
    const float y = kTop - static_cast<float>(i) * kRowHeight;
    ScreenBuilder::Label(root, "Option",
                         {.anchor = {0.5f, 0.0f}, .position = {-180.0f, y}, .size = {420.0f, 40.0f}},
                         options()[i].term, true, 24.0f);
    // The presence of a step back is what marks a row as a scale.
    const bool scale = options()[i].previous != nullptr;
    // A scale's value button narrows to make room for its smaller and larger buttons.
    PushButton& button = ScreenBuilder::Button(
        root, "Value",
        {.anchor = {0.5f, 0.0f}, .position = {170.0f, y}, .size = {scale ? 140.0f : 240.0f, 40.0f}}, "",
        false);
    buttons_.push_back(&button);
    clicks_.push_back(button.onClick.Subscribe([this, i] { Choose(i); }));
    // Every row gets an entry, empty for a row that only cycles, so both vectors can be indexed by
    // option.
    smaller_.emplace_back();
    larger_.emplace_back();
    if (!scale) continue;
    PushButton& smaller = ScreenBuilder::Button(
        root, "Smaller", {.anchor = {0.5f, 0.0f}, .position = {70.0f, y}, .size = {48.0f, 40.0f}}, "-",
        false);
    PushButton& larger = ScreenBuilder::Button(
        root, "Larger", {.anchor = {0.5f, 0.0f}, .position = {270.0f, y}, .size = {48.0f, 40.0f}}, "+",
        false);
    smaller_.back() = &smaller;
    larger_.back() = &larger;
    clicks_.push_back(smaller.onClick.Subscribe([this, i] { ChoosePrevious(i); }));
    // Does the same as a click on the value button itself: one step up, held at the maximum.
    clicks_.push_back(larger.onClick.Subscribe([this, i] { Choose(i); }));
  }
  controls_ = &ScreenBuilder::Button(
      root, "Controls", {.anchor = {0.5f, 0.0f}, .position = {-150.0f, 24.0f}, .size = {260.0f, 44.0f}},
      "CONTROLS", true);
  clicks_.push_back(controls_->onClick.Subscribe([this] {
    // The manager is looked up at the click, and without one the button does nothing.
    if (AUIManager* manager = UIManager()) ControlsPanel::Open(*manager);
  }));
  m_backButton = &ScreenBuilder::Button(
      root, "Back", {.anchor = {0.5f, 0.0f}, .position = {150.0f, 24.0f}, .size = {260.0f, 44.0f}}, "BACK",
      true);
  ScreenBuilder::KeyHint(root);
  AUIPanel::Awake();  // the back button was made after the panel woke
  // The value buttons were made with empty labels, so they are filled here.
  Refresh();
}

void PlayOptionsPanel::OnEnable() {
  // Options may have changed while the panel was closed. Before Build() has run there are no
  // buttons and this does nothing.
  Refresh();
}

PushButton* PlayOptionsPanel::optionButton(std::size_t option) const {
  return option < buttons_.size() ? buttons_[option].get() : nullptr;
}

PushButton* PlayOptionsPanel::smallerButton(std::size_t option) const {
  // Null both for an index out of range and for a row that has no smaller button.
  return option < smaller_.size() ? smaller_[option].get() : nullptr;
}

PushButton* PlayOptionsPanel::largerButton(std::size_t option) const {
  return option < larger_.size() ? larger_[option].get() : nullptr;
}

void PlayOptionsPanel::Choose(std::size_t option) {
  Step(option, true);
}

void PlayOptionsPanel::ChoosePrevious(std::size_t option) {
  Step(option, false);
}

void PlayOptionsPanel::Step(std::size_t option, bool forward) {
  if (option >= options().size()) return;
  const Option& row = options()[option];
  // Without this, stepping back on a row that only cycles would call an empty function.
  if (!forward && !row.previous) return;
  // Starts from the current options rather than a stored copy, so a step keeps changes made
  // elsewhere.
  PlayOptions chosen = PlayOptions::Current();
  (forward ? row.next : row.previous)(chosen);
  chosen.Save();
  // Comes after Save() because Refresh() reads the current options again instead of taking the
  // chosen ones.
  Refresh();
}

void PlayOptionsPanel::Refresh() {
  const PlayOptions current = PlayOptions::Current();
  for (std::size_t i = 0; i < buttons_.size() && i < options().size(); ++i) {
    PushButton* button = buttons_[i].get();
    if (!button || !button->m_text) continue;
    const std::string value = options()[i].valueTerm(current);
    // The prefix tells terms from finished text: "OPTION_ON" is translated, while a scale of 1.0
    // arrives as "100 %" and is shown as it is. A new value term therefore has to begin with
    // "OPTION_".
    button->m_text->setText(value.starts_with("OPTION_") ? Translate(value) : value);
  }
}

}  // namespace Game::UI
