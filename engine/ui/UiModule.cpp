/*
 * Connects the shared UiSystem to polled input, SDL events and the renderer. Input takes two
 * paths: BeginFrame reads Input for pointers, navigation and submit, while HandleEvent gets SDL
 * events through a subscription and passes text and editing keys straight to the edited field.
 * With a renderer, its overlay callback lays out, builds and draws; otherwise Render does the
 * first two. Both subscriptions capture `this`, so Shutdown has to drop them while the module is
 * still alive.
 */
#include "engine/ui/UiModule.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformEvents.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TtfFont.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

void UiModule::Startup(Application& application) {
  if (auto* render = application.GetModule<RenderModule>()) {
    renderer_ = &render->renderer();
    UiSystem::Get().setDefaultFont(std::make_shared<TtfFont>(renderer_->fonts()));
    overlay_ = renderer_->overlay.Subscribe([this](SpriteBatch& batch) { DrawOverlay(batch); });
  }
  events_ = PlatformEvents::Get().onEvent.Subscribe([this](const SDL_Event& event) { HandleEvent(event); });
}

void UiModule::BeginFrame() {
  UiSystem& ui = UiSystem::Get();
  ui.SetScreen(glm::vec2(Screen::size()));
  ui.ResetStats();
  ui.UpdateLayouts();
  FeedPointers();
  FeedKeys();
  // Comes last because the calls above can start or end the editing of a field, and SDL text input
  // then switches in the same frame.
  FollowTextInput();
}

void UiModule::Render() {
  if (renderer_) return;  // the overlay hook lays out and builds at drawing time
  UiSystem::Get().UpdateLayouts();
  UiSystem::Get().BuildMeshes();
}

void UiModule::Shutdown() {
  overlay_ = {};
  events_ = {};
  // SDL text input is stopped only if this module turned it on.
  if (textInputOn_) SDL_StopTextInput();
  textInputOn_ = false;
  if (renderer_) UiSystem::Get().setDefaultFont(nullptr);  // its glyphs belong to the renderer
  renderer_ = nullptr;
}

void UiModule::DrawOverlay(SpriteBatch& batch) {
  UiSystem::Get().UpdateLayouts();
  UiSystem::Get().BuildMeshes();
  CanvasRenderer::DrawAll(batch);
}

void UiModule::FeedPointers() {
  EventSystem& events = UiSystem::Get().eventSystem();
  const glm::vec2 mouse = Input::mousePosition();
  // A press replaces the move of that frame, since it carries the position itself. The release is
  // tested separately, so a click that starts and ends within one frame still sends down, then up.
  if (Input::GetMouseButtonDown(0))
    events.PointerDown(0, mouse);
  else if (mouse != lastMouse_)
    events.PointerMove(0, mouse);
  if (Input::GetMouseButtonUp(0)) events.PointerUp(0, mouse);
  lastMouse_ = mouse;
  for (const Touch& touch : Input::touches()) {
    // Finger 0 becomes pointer 1, which leaves pointer 0 to the mouse.
    const int id = touch.fingerId + 1;
    switch (touch.phase) {
      case TouchPhase::Began:
        events.PointerDown(id, touch.position);
        break;
      case TouchPhase::Moved:
        events.PointerMove(id, touch.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      // A cancelled touch is released like a lifted one, otherwise the event system would never
      // hear that this pointer ended.
      case TouchPhase::Canceled:
        events.PointerUp(id, touch.position);
        break;
    }
  }
}

void UiModule::FeedKeys() {
  EventSystem& events = UiSystem::Get().eventSystem();
  if (!events.editedField()) {
    // Key and pad pressed in the same frame count as one step, but two different directions give
    // two steps.
    const auto pressed = [](KeyCode key, KeyCode pad) {
      return Input::GetKeyDown(key) || Input::GetKeyDown(pad);
    };
    if (pressed(KeyCode::UpArrow, KeyCode::JoystickDpadUp)) events.Navigate(MoveDirection::Up);
    if (pressed(KeyCode::DownArrow, KeyCode::JoystickDpadDown)) events.Navigate(MoveDirection::Down);
    if (pressed(KeyCode::LeftArrow, KeyCode::JoystickDpadLeft)) events.Navigate(MoveDirection::Left);
    if (pressed(KeyCode::RightArrow, KeyCode::JoystickDpadRight)) events.Navigate(MoveDirection::Right);
  }
  // Submit goes first and the edited field is asked for again below, so an edit that Submit ends
  // is not cancelled as well.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::JoystickA)) events.Submit();
  // Outside a text field the back key is the scene UI manager's alone, so one press acts once.
  if (events.editedField() && (Input::backKeyDown() || Input::GetKeyDown(KeyCode::JoystickB)))
    events.Cancel();
}

void UiModule::FollowTextInput() {
  const bool wanted = UiSystem::Get().eventSystem().editedField() != nullptr;
  if (wanted == textInputOn_) return;
  textInputOn_ = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void UiModule::HandleEvent(const SDL_Event& event) {
  InputField* field = UiSystem::Get().eventSystem().editedField();
  if (!field) return;
  // Characters arrive here as UTF-8, with the keyboard layout already applied. Key-down events
  // serve only the editing keys, as inserting letters from them too would double the text.
  if (event.type == SDL_TEXTINPUT) {
    field->InsertText(event.text.text);
    return;
  }
  // SDL repeats key-down events while a key is held and repeats are not filtered out, so holding
  // Backspace keeps deleting.
  if (event.type != SDL_KEYDOWN) return;
  const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
  const bool control = (event.key.keysym.mod & KMOD_CTRL) != 0;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      field->ProcessKey(EditKey::Backspace, false);
      break;
    case SDLK_DELETE:
      field->ProcessKey(EditKey::Delete, false);
      break;
    case SDLK_LEFT:
      field->ProcessKey(EditKey::Left, shift);
      break;
    case SDLK_RIGHT:
      field->ProcessKey(EditKey::Right, shift);
      break;
    case SDLK_HOME:
      field->ProcessKey(EditKey::Home, shift);
      break;
    case SDLK_END:
      field->ProcessKey(EditKey::End, shift);
      break;
    // Without Ctrl this key does nothing here; its letter comes as a text event.
    case SDLK_a:
      if (control) field->ProcessKey(EditKey::SelectAll, false);
      break;
    default:
      break;
  }
}

}  // namespace Engine::UI
