/*
 * Registers panels and popups by type and decides which is shown, current and focused. Opening
 * looks the type up, activates the object and then calls RefreshFocus. Popups report back through
 * their opened and closed events, which keep activePopup_ in step, while previousPanels_ records
 * where Back returns to.
 */
#include "game/ui/AUIManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ASceneManager.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AUIManager, Engine::Behaviour);

namespace {
// Keeps the error logs usable when the key itself is null.
const char* NameOf(AUIManager::Type type) {
  return type ? type->name.c_str() : "(unregistered type)";
}
}  // namespace

void AUIManager::Describe(Engine::TypeBuilder<AUIManager>& type) {
  type.field("m_panels", &AUIManager::m_panels).field("m_popups", &AUIManager::m_popups);
}

// --- Registration ---------------------------------------------------------------------------------------

void AUIManager::Awake() {
  for (const Engine::Ref<AUIPanel>& entry : m_panels)
    if (AUIPanel* panel = entry.get()) AddPanel(*panel);
  for (const Engine::Ref<AUIPopup>& entry : m_popups) {
    AUIPopup* popup = entry.get();
    if (!popup) continue;
    popups_.emplace(popup->type(), popup);
    popup->SetUIManager(this);
    popup->gameObject().SetActive(false);
    // After the deactivation above: only closings after registration reach OnPopupClosed.
    popupClosed_.push_back(
        popup->onPopupClosed.Subscribe([this](AUIPopup* closed) { OnPopupClosed(closed); }));
  }
  // This event is static and shared by the popups of all managers, so those belonging to another
  // one are filtered out.
  popupOpened_ = AUIPopup::onPopupOpened.Subscribe([this](AUIPopup* popup) {
    if (popup && popup->UIManager() == this) SetActivePopup(popup);
  });
}

void AUIManager::AddPanel(AUIPanel& panel) {
  // emplace keeps the first panel of a key. A second one is still given its manager and hidden,
  // but lookups do not find it.
  const auto [where, added] = panels_.emplace(&panel.GetType(), &panel);
  if (!added) spdlog::error("{} - two panels answer {}", type()->name, NameOf(where->first));
  panel.SetUIManager(this);
  panel.gameObject().SetActive(false);
}

bool AUIManager::HasPanel(Type type) const {
  const auto found = panels_.find(type);
  return found != panels_.end() && found->second;
}

// The next scene's screens start from a free focus.
void AUIManager::OnDestroy() {
  // The handlers capture this and the opened event is static, so it can outlive this manager.
  popupOpened_.Reset();
  popupClosed_.clear();
  Engine::UI::UiSystem::Get().eventSystem().SetFocusScope(nullptr, true);
}

ASceneManager* AUIManager::sceneManager() const {
  return sceneManager_.get();
}

void AUIManager::SetSceneManager(ASceneManager* manager) {
  sceneManager_ = manager;
}

// --- Panels ---------------------------------------------------------------------------------------------

AUIPanel* AUIManager::FindPanel(Type type) const {
  const auto found = panels_.find(type);
  AUIPanel* panel = found == panels_.end() ? nullptr : found->second.get();
  if (!panel) spdlog::error("{} - Do not have panel {}", this->type()->name, NameOf(type));
  return panel;
}

AUIPanel* AUIManager::OpenPanel(Type type, bool reopen, bool additive) {
  AUIPanel* panel = FindPanel(type);
  if (!panel) return nullptr;
  if (AUIPanel* current = currentPanel_.get()) {
    if (!additive) current->gameObject().SetActive(false);
    // Going back passes reopen true: pushing the panel being left would make back bounce between
    // two panels.
    if (!reopen) previousPanels_.push_back(&current->GetType());
  } else {
    rootPanel_ = panel;
  }
  Widgets::PaceAnimations(panel->gameObject());
  panel->gameObject().SetActive(true);
  currentPanel_ = panel;
  // Comes after the activation and the assignment, because it reads both.
  RefreshFocus();
  return panel;
}

AUIPanel* AUIManager::GetPanel(Type type) const {
  return FindPanel(type);
}

void AUIManager::SetCurrentPanelAsRoot() {
  previousPanels_.clear();
  rootPanel_ = currentPanel_;
}

// currentPanel_ stays set, so closing a popup later shows that panel again, and the next normal
// OpenPanel pushes it on the stack.
void AUIManager::HideAllPanel() {
  if (AUIPanel* current = currentPanel_.get()) current->gameObject().SetActive(false);
  previousPanels_.clear();
  RefreshFocus();
}

// --- Popups ---------------------------------------------------------------------------------------------

AUIPopup* AUIManager::FindPopup(Type type) const {
  const auto found = popups_.find(type);
  AUIPopup* popup = found == popups_.end() ? nullptr : found->second.get();
  if (!popup) spdlog::error("{} - Do not have popup {}", this->type()->name, NameOf(type));
  return popup;
}

AUIPopup* AUIManager::OpenPopup(Type type, bool hidePanel) {
  AUIPopup* popup = FindPopup(type);
  if (!popup) return nullptr;
  Widgets::PaceAnimations(popup->gameObject());
  popup->gameObject().SetActive(true);
  // Hidden after the popup's activation, since closing an older popup can show the panel again. It
  // stays current, which lets OnPopupClosed restore it.
  if (hidePanel)
    if (AUIPanel* current = currentPanel_.get()) current->gameObject().SetActive(false);
  RefreshFocus();  // now that the popup's controls are enabled too
  return popup;
}

AUIPopup* AUIManager::GetPopup(Type type) const {
  return FindPopup(type);
}

void AUIManager::SetActivePopup(AUIPopup* popup) {
  AUIPopup* previous = activePopup_.get();
  if (popup == previous) return;
  // Replaced before the old popup closes, so that OnPopupClosed finds the new one here and does
  // not clear it.
  activePopup_ = popup;
  if (previous) previous->Close();  // never a queue: the newer popup wins
  RefreshFocus();
}

void AUIManager::OnPopupClosed(AUIPopup* popup) {
  if (!popup) return;
  if (activePopup_.get() == popup) activePopup_.reset();
  popup->gameObject().SetActive(false);
  if (AUIPanel* current = currentPanel_.get(); current && !current->gameObject().activeSelf()) {
    Widgets::PaceAnimations(current->gameObject());
    current->gameObject().SetActive(true);
  }
  RefreshFocus();
}

void AUIManager::CloseActivePopup(bool forceClose) {
  AUIPopup* popup = activePopup_.get();
  if (!popup || !(forceClose || popup->IsClosable())) return;
  popup->Close();
  // Cleared here as well, so the popup stops being active even if its closed event has not
  // arrived.
  activePopup_.reset();
  RefreshFocus();
}

// --- Back -----------------------------------------------------------------------------------------------

void AUIManager::Update() {
  if (!Engine::Input::backKeyDown()) return;
  if (Engine::UI::UiSystem::Get().eventSystem().cancelledThisFrame()) return;
  Back();
}

void AUIManager::Back() {
  // An active popup takes the press even when it may not be closed; the panel beneath does not
  // react.
  if (activePopup_) {
    CloseActivePopup(false);
    return;
  }
  AUIPanel* current = currentPanel_.get();
  if (!current) return;
  // The stack is tested first, so with a panel to return to, OnBackAction is left to
  // OnBackPreviousPanel and its sound plays once.
  if (previousPanels_.empty() && current->OnBackAction()) {
    OnLeaveRootPanel();
    return;
  }
  OnBackPreviousPanel();
}

void AUIManager::OnBackPreviousPanel() {
  AUIPanel* current = currentPanel_.get();
  if (!current || !current->OnBackAction() || previousPanels_.empty()) return;
  const Type previous = previousPanels_.back();
  // Popped before opening, so the stack shrinks by one: with A and B below C, back shows B and
  // leaves A.
  previousPanels_.pop_back();
  OpenPanel(previous, true, false);
}

// --- Focus ----------------------------------------------------------------------------------------------

void AUIManager::RefreshFocus() {
  Engine::UI::EventSystem& events = Engine::UI::UiSystem::Get().eventSystem();
  // An active popup comes before the panel, but only while it is really visible; with neither
  // visible the focus is left free.
  if (AUIPopup* popup = activePopup_.get(); popup && popup->gameObject().activeInHierarchy()) {
    events.SetFocusScope(&popup->gameObject(), true);
    return;
  }
  AUIPanel* panel = currentPanel_.get();
  if (panel && panel->gameObject().activeInHierarchy()) {
    events.SetFocusScope(&panel->gameObject(), panel->m_keyboardNavigation);
    return;
  }
  events.SetFocusScope(nullptr, true);
}

}  // namespace Game::UI
