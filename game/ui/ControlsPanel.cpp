/*
 * Lists the remappable controls and changes their keys through a working copy of the bindings.
 * OnEnable() loads that copy; a click on a row calls Listen(), Update() then polls for a fitting
 * key, and Capture() assigns it, repaints the rows and saves. listening_ holds the row being
 * changed and is empty otherwise, so it decides both what Update() does and what the back action
 * means. Rows, slots and conflict entries share one index, which must stay in step.
 */
#include "game/ui/ControlsPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/input/InputSettings.h"
#include "game/ui/AUIManager.h"
#include "game/ui/BuiltPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ControlsPanel, AUIPanel);

namespace {
using Input::KeyBindings;
using Widgets::Translate;
constexpr int kSortingOrder = 40;  // above the menus and the match screens
constexpr float kRowHeight = 46.0f;
constexpr float kTop = 560.0f;

}  // namespace

ControlsPanel& ControlsPanel::Open(AUIManager& manager) {
  return OpenBuiltPanel<ControlsPanel>(manager, "ControlsPanel", kSortingOrder,
                                       [](auto& panel) { panel.Build(); });
}

void ControlsPanel::Build() {
  Engine::GameObject& root = gameObject();
  ScreenBuilder::Label(root, "Title",
                       {.anchor = {0.5f, 0.0f}, .position = {0.0f, 640.0f}, .size = {600.0f, 56.0f}},
                       "CONTROLS_TITLE", true, 40.0f)
      .setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  const auto slots = KeyBindings::slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Rows run downwards from kTop: row 2 sits at 560 - 2 * 46 = 468.
    const float y = kTop - static_cast<float>(i) * kRowHeight;
    ScreenBuilder::Label(root, "Action",
                         {.anchor = {0.5f, 0.0f}, .position = {-180.0f, y}, .size = {400.0f, 40.0f}},
                         std::string(slots[i].term), true, 24.0f);
    // The label starts empty because Refresh() writes the key's name into it.
    PushButton& button = ScreenBuilder::Button(
        root, "Key", {.anchor = {0.5f, 0.0f}, .position = {160.0f, y}, .size = {240.0f, 40.0f}}, "", false);
    rows_.push_back({&button, button.m_text});
    // The row index is captured by value, since the loop variable is gone by the time of a click.
    clicks_.push_back(button.onClick.Subscribe([this, i] { Listen(i); }));
  }
  status_ = &ScreenBuilder::Label(
      root, "Status", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 80.0f}, .size = {900.0f, 36.0f}}, "", false,
      22.0f);
  status_->setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  PushButton& reset = ScreenBuilder::Button(
      root, "Reset", {.anchor = {0.5f, 0.0f}, .position = {-150.0f, 24.0f}, .size = {260.0f, 44.0f}},
      "CONTROLS_RESET", true);
  clicks_.push_back(reset.onClick.Subscribe([this] { ResetToDefaults(); }));
  PushButton& back = ScreenBuilder::Button(
      root, "Back", {.anchor = {0.5f, 0.0f}, .position = {150.0f, 24.0f}, .size = {260.0f, 44.0f}}, "BACK",
      true);
  m_backButton = &back;
  ScreenBuilder::KeyHint(root);
  AUIPanel::Awake();  // the back button was made after the panel woke
  built_ = true;
}

void ControlsPanel::OnEnable() {
  // Loading afresh on each activation drops whatever an earlier visit left in the working copy.
  // SetStatus() and Refresh() do nothing harmful when the rows and status line are not built yet.
  bindings_ = Input::InputSettings::LoadBindings();
  listening_.reset();
  SetStatus(bindings_->conflicts().empty() ? "" : "CONTROLS_CONFLICT");
  Refresh();
}

void ControlsPanel::OnDisable() {
  // Ends the listening without selecting a button, unlike StopListening(), as the screen is going
  // away.
  listening_.reset();
}

PushButton* ControlsPanel::keyButton(std::size_t slot) const {
  return slot < rows_.size() ? rows_[slot].button.get() : nullptr;
}

void ControlsPanel::Refresh() {
  if (!bindings_) return;
  const std::vector<std::size_t> conflicts = bindings_->conflicts();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Engine::UI::Text* key = rows_[i].key.get();
    if (!key) continue;
    const bool conflict = std::find(conflicts.begin(), conflicts.end(), i) != conflicts.end();
    // An empty listening_ equals no index, so "..." shows only on the row that waits for a key.
    key->setText(listening_ == i ? "..." : KeyBindings::DisplayName(bindings_->key(i)));
    key->setColor(conflict ? ScreenBuilder::kWarning : Engine::Color::White());
  }
}

void ControlsPanel::Listen(std::size_t slot) {
  if (!bindings_ || slot >= rows_.size()) return;
  listening_ = slot;
  // Update() skips this frame, otherwise the press that chose the button could be taken as the new
  // key.
  listeningSince_ = Engine::Time::frameCount();
  // Nothing selected while listening: the pad's A or Return is a key to take, not a press of a button.
  Engine::UI::UiSystem::Get().eventSystem().SetSelected(nullptr);
  const bool pad = KeyBindings::slots()[slot].device == KeyBindings::Device::Controller;
  SetStatus(pad ? "CONTROLS_LISTEN_PAD" : "CONTROLS_LISTEN_KEY");
  Refresh();
}

void ControlsPanel::Update() {
  if (!listening_ || Engine::Time::frameCount() <= listeningSince_) return;
  const KeyBindings::Device device = KeyBindings::slots()[*listening_].device;
  // Code 0 is left out. When several fitting keys go down in one frame, the lowest code wins.
  for (int code = 1; code < static_cast<int>(Engine::KeyCode::Count); ++code) {
    const auto key = static_cast<Engine::KeyCode>(code);
    if (!KeyBindings::Accepts(device, key) || !Engine::Input::GetKeyDown(key)) continue;
    // The loop must end here: Capture() empties listening_, and a second call would read it while
    // empty.
    Capture(key);
    return;
  }
}

void ControlsPanel::Capture(Engine::KeyCode key) {
  // Copied before StopListening() clears it.
  const std::size_t slot = *listening_;
  const KeyBindings::Assignment assignment = bindings_->Assign(slot, key);
  StopListening();
  // Assign() reports the slot that received the old key, if there was one, and the status line
  // names that control.
  if (assignment.swappedWith) {
    SetStatus("CONTROLS_SWAPPED", Translate(std::string(KeyBindings::slots()[*assignment.swappedWith].term)));
  } else {
    SetStatus("");
  }
  Refresh();
  Save();
}

void ControlsPanel::StopListening() {
  // Clears the state before selecting the row's button, which gives keyboard and pad navigation
  // its place back after Listen() removed the selection. When nothing was being listened for, the
  // selection is left alone, so ResetToDefaults() can call this at any time.
  const std::optional<std::size_t> slot = std::exchange(listening_, std::nullopt);
  if (slot && rows_[*slot].button) rows_[*slot].button->Select();
}

void ControlsPanel::ResetToDefaults() {
  if (!bindings_) return;
  StopListening();
  bindings_->ResetToDefaults();
  SetStatus("CONTROLS_RESET_DONE");
  Refresh();
  Save();
}

bool ControlsPanel::OnBackAction() {
  if (listening_) {
    // The back key cancels the listening; the screen stays.
    StopListening();
    SetStatus("");
    Refresh();
    // False tells the caller that the back action did not leave the screen.
    return false;
  }
  Save();
  return AUIPanel::OnBackAction();
}

void ControlsPanel::SetStatus(const std::string& term, const std::string& detail) {
  if (!status_) return;
  // An empty term clears the line without a look-up. The detail is appended as given, so callers
  // translate it first, as Capture() does.
  std::string text = term.empty() ? std::string() : Translate(term);
  if (!detail.empty()) text += " " + detail;
  status_->setText(text);
}

void ControlsPanel::Save() const {
  if (bindings_) Input::InputSettings::SaveBindings(*bindings_);
}

}  // namespace Game::UI
