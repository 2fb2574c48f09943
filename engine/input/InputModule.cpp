/*
 * Each frame this drains SDL's queue and turns device events into ScriptedInput entries, the same
 * form a script file uses, so live play and replay meet in one path. HandleEvent translates, and
 * Feed applies an entry to InputState and hands it to the recorder, if one is set. BeginFrame must
 * keep its order: age the old state, take device events, apply the script, then derive axes and
 * key edges from the result. EndFrame records the frame's measured length and sends out rumble.
 * Startup has to run first, since it resets InputState and decides whether SDL is polled at all.
 */
#include "engine/input/InputModule.h"

#include <SDL2/SDL.h>

#include <spdlog/spdlog.h>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/PlatformEvents.h"

namespace Engine {

namespace {

// Scancodes name physical key positions, so the result does not depend on the keyboard layout.
// Letters and the digits 1 to 9 are mapped by offset, which needs both enums to keep those runs
// unbroken and in the same order: SDL_SCANCODE_C is two past A, so it gives KeyCode::A + 2. SDL
// places 0 after 9, hence its own case below.
KeyCode FromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
  switch (code) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::AppBack;
    default:
      return KeyCode::None;
  }
}

// SDL has already applied the pad's mapping by now, so these cases name places on a standard pad
// rather than hardware button numbers.
KeyCode FromControllerButton(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::JoystickA;
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::JoystickB;
    case SDL_CONTROLLER_BUTTON_X:
      return KeyCode::JoystickX;
    case SDL_CONTROLLER_BUTTON_Y:
      return KeyCode::JoystickY;
    case SDL_CONTROLLER_BUTTON_BACK:
      return KeyCode::JoystickBack;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::JoystickStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return KeyCode::JoystickLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::JoystickRightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return KeyCode::JoystickLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return KeyCode::JoystickRightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::JoystickDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::JoystickDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyCode::JoystickDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyCode::JoystickDpadRight;
    default:
      return KeyCode::None;
  }
}

// SDL's sticks grow downwards; ours grow upwards like the world.
std::pair<ControllerAxis, float> FromControllerAxis(std::uint8_t axis, std::int16_t raw) {
  // A signed 16-bit value reaches one step further down than up. Separate divisors make both ends
  // exact: 32767 gives 1.0 and -32768 gives -1.0, with 0 staying 0.
  const float value = raw >= 0 ? static_cast<float>(raw) / 32767.0f : static_cast<float>(raw) / 32768.0f;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return {ControllerAxis::LeftX, value};
    case SDL_CONTROLLER_AXIS_LEFTY:
      // Fully up arrives as -32768, becomes -1.0 above and leaves here as 1.0. Triggers and
      // horizontal axes keep their sign.
      return {ControllerAxis::LeftY, -value};
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return {ControllerAxis::RightX, value};
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return {ControllerAxis::RightY, -value};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return {ControllerAxis::TriggerLeft, value};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return {ControllerAxis::TriggerRight, value};
    default:
      return {ControllerAxis::None, 0.0f};
  }
}

// Further buttons, such as the side ones, give None, which FeedKey drops; the pointer position fed
// just before them still counts.
KeyCode FromMouseButton(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT:
      return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE:
      return KeyCode::Mouse2;
    default:
      return KeyCode::None;
  }
}

}  // namespace

// Keyed by SDL's instance id, which stays with a device while it is attached, and not by the
// device index, which can shift. The map holds the handles this module must close, in
// CloseController or Shutdown.
struct InputModule::Controllers {
  std::map<SDL_JoystickID, SDL_GameController*> open;
};

// The constructor and destructor have to be defined below Controllers, because unique_ptr needs
// the complete type to delete it and the header only declares it.
InputModule::InputModule() : controllers_(std::make_unique<Controllers>()) {}
InputModule::~InputModule() {
  Shutdown();
}

// Keeps a plain pointer to the application, which must stay alive as long as this module handles
// events. Reset comes before the screen size and axes are set, so nothing from an earlier run
// mixes with them.
void InputModule::Startup(Application& application) {
  application_ = &application;
  InputState& state = InputState::Get();
  state.Reset();
  state.SetScreenSize({static_cast<float>(application.options().windowWidth),
                       static_cast<float>(application.options().windowHeight)});
  // If the controller subsystem fails, events alone are tried, so keyboard, mouse and touch still
  // work. When that fails too, sdlStarted_ stays false and BeginFrame skips polling, while a
  // script can still drive the state.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
    sdlStarted_ = true;
  } else {
    spdlog::warn("Input: controllers unavailable ({})", SDL_GetError());
    sdlStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  }
  AssetDatabase& assets = AssetDatabase::Get();
  // Mappings go in before the first poll, since OpenController asks SDL whether a device is a game
  // controller, and one known only from this file would be turned away. A file that cannot be read
  // costs a warning, not the start-up.
  if (assets.Exists("input/gamecontrollerdb.txt")) {
    const std::string db = assets.Resolve("input/gamecontrollerdb.txt").string();
    if (SDL_GameControllerAddMappingsFromFile(db.c_str()) < 0)
      spdlog::warn("Input: {}: {}", db, SDL_GetError());
  }
  // Without the file the axis list stays empty after Reset. Bad data in it throws out of Startup.
  if (assets.Exists("input/axes.json")) {
    const std::string file = assets.Resolve("input/axes.json").string();
    state.SetAxes(InputAxis::ParseList(SceneLoader::ReadDocument(file), file));
  }
  if (!application.options().scriptPath.empty())
    script_ = ScriptedInput::Load(application.options().scriptPath);
}

// The state's own BeginFrame must precede polling, because it clears the presses of the last frame
// and drops ended touches; run later, it would wipe what has just arrived.
void InputModule::BeginFrame() {
  InputState& state = InputState::Get();
  state.BeginFrame();
  if (sdlStarted_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
  }
  // The window's size is part of what a recording must repeat (aiming reads it), so it opens with it.
  if (recorder_ && Time::frameCount() == 1)
    Feed({.kind = ScriptedInput::Kind::Screen, .position = state.screenSize()});
  // The script comes after the devices, so where both set the same thing the script's value
  // stands. A true result from Apply ends the run, but only when there is an application to quit.
  if (script_ &&
      script_->Apply(Time::frameCount(), state, recorder_,
                     [this](const ScriptedInput::Entry& entry) { ReplayApplicationEvent(entry); }) &&
      application_)
    application_->Quit(0);
  // Unscaled time keeps axes responsive when game time is slowed or stopped. A length of zero is
  // replaced by 1/60 s so smoothing still advances: at sensitivity 3 that is 0.05 per frame, or
  // about 20 frames to full deflection.
  const float delta = Time::unscaledDeltaTime() > 0.0f ? Time::unscaledDeltaTime() : 1.0f / 60.0f;
  state.UpdateAxes(delta);
}

namespace {
// Accepts the keypad's Enter as well, and either Alt key, since KMOD_ALT covers both bits.
bool IsAltReturn(const SDL_KeyboardEvent& key) {
  return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
         (key.keysym.mod & KMOD_ALT) != 0;
}
}  // namespace

void InputModule::EndFrame() {
  if (recorder_ && Time::state().frameMicros > 0)
    recorder_->AddFrameLength(Time::frameCount(), Time::state().frameMicros);
  // Taking the request also clears it, so a merged request is sent once and SDL times its end.
  // Each open controller gets the same effect.
  if (const auto rumble = InputState::Get().TakeRumble()) {
    // RequestRumble has already limited strengths to 0..1 and the duration to zero or more, so
    // these casts cannot wrap: 0.5 becomes 32767 and 1.0 becomes 65535.
    const auto motor = [](float strength) { return static_cast<Uint16>(strength * 0xFFFF); };
    for (const auto& [id, controller] : controllers_->open)
      SDL_GameControllerRumble(controller, motor(rumble->low), motor(rumble->high),
                               static_cast<Uint32>(rumble->milliseconds));
  }
}

// The one place where this module's own entries reach both the state and the recorder; writing to
// InputState directly from HandleEvent would leave that input out of a replay.
void InputModule::Feed(const ScriptedInput::Entry& entry) {
  ScriptedInput::ApplyEntry(entry, InputState::Get());
  // Out of sight no frame runs: what arrives then (the return to sight) belongs to the next frame.
  const bool idle = application_ && application_->paused();
  // For example, a return to sight that arrives while paused after frame 120 is stored under frame
  // 121.
  if (recorder_) recorder_->Add(Time::frameCount() + (idle ? 1 : 0), entry);
}

void InputModule::FeedApplicationEvent(ScriptedInput::Kind kind, bool value) {
  // Feeding comes before the notification because Feed picks the frame from paused(), which
  // NotifyPause may change.
  Feed({.kind = kind, .down = value});
  if (!application_) return;
  if (kind == ScriptedInput::Kind::Focus) application_->NotifyFocus(value);
  if (kind == ScriptedInput::Kind::Pause) application_->NotifyPause(value);
}

void InputModule::ReplayApplicationEvent(const ScriptedInput::Entry& entry) {
  // The replay's window takes the recorded size, so what is drawn and aimed at matches (an offscreen
  // window too).
  if (entry.kind == ScriptedInput::Kind::Screen) {
    // There is no current window when no GL context is current; the resize is then skipped.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
      SDL_SetWindowSize(window, static_cast<int>(entry.position.x), static_cast<int>(entry.position.y));
  }
  if (!application_) return;
  if (entry.kind == ScriptedInput::Kind::Focus) application_->NotifyFocus(entry.down);
  if (entry.kind == ScriptedInput::Kind::Pause) application_->ReplayPause(entry.down);
}

void InputModule::FeedKey(KeyCode key, bool down) {
  // A key the game has no code for would press the "no key" slot that unbound axis keys read.
  if (key == KeyCode::None) return;
  Feed({.kind = ScriptedInput::Kind::Key, .key = key, .down = down});
}

void InputModule::FeedMouse(glm::vec2 position) {
  Feed({.kind = ScriptedInput::Kind::Mouse, .position = position});
}

void InputModule::HandleEvent(const SDL_Event& event) {
  InputState& state = InputState::Get();
  const glm::vec2 screen = state.screenSize();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Alt+Return belongs to the window (fullscreen), not to the game's Return.
      if (IsAltReturn(event.key)) break;
      // Auto-repeat must be dropped: each repeat would mark the key as pressed by an event, and a
      // held key would count as newly pressed again and again.
      if (!event.key.repeat) FeedKey(FromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, which arrives as a touch too
      // SDL counts y from the top and the game from the bottom. In a window 720 high, y = 100
      // becomes 620.
      FeedMouse({static_cast<float>(event.motion.x), screen.y - static_cast<float>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches too
      // The position goes first, so the click is placed where it happened even when no motion
      // event came before it.
      FeedMouse({static_cast<float>(event.button.x), screen.y - static_cast<float>(event.button.y)});
      FeedKey(FromMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // Finger ids are per device and may be large; fold them into a small int for game code.
      const int finger = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
      // SDL gives finger positions as fractions of the window, from the top left. At 1280 x 720,
      // (0.25, 0.1) becomes (320, 648).
      Feed({.kind = ScriptedInput::Kind::Touch,
            .finger = finger,
            .phase = phase,
            .position = {event.tfinger.x * screen.x, (1.0f - event.tfinger.y) * screen.y}});
      break;
    }
    // The two device events differ in what `which` means: a device index when added, an instance
    // id when removed. Swapping the handlers' arguments would close the wrong pad.
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Feed({.kind = ScriptedInput::Kind::ControllerButton,
            .key = FromControllerButton(event.cbutton.button),
            .down = event.type == SDL_CONTROLLERBUTTONDOWN,
            .controller = event.cbutton.which});
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const auto [axis, value] = FromControllerAxis(event.caxis.axis, event.caxis.value);
      if (axis != ControllerAxis::None)
        Feed({.kind = ScriptedInput::Kind::ControllerStick,
              .value = value,
              .controller = event.caxis.which,
              .stick = axis});
      break;
    }
    case SDL_WINDOWEVENT: {
      const Uint8 change = event.window.event;
      // SIZE_CHANGED also follows a resize made by the program, such as the one in
      // ReplayApplicationEvent; RESIZED would report only changes from outside.
      if (change == SDL_WINDOWEVENT_SIZE_CHANGED)
        Feed({.kind = ScriptedInput::Kind::Screen,
              .position = {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)}});
      if (change == SDL_WINDOWEVENT_CLOSE && application_) application_->Quit(0);
      if (change == SDL_WINDOWEVENT_FOCUS_GAINED) FeedApplicationEvent(ScriptedInput::Kind::Focus, true);
      if (change == SDL_WINDOWEVENT_FOCUS_LOST) FeedApplicationEvent(ScriptedInput::Kind::Focus, false);
      if (change == SDL_WINDOWEVENT_HIDDEN || change == SDL_WINDOWEVENT_MINIMIZED)
        FeedApplicationEvent(ScriptedInput::Kind::Pause, true);
      if (change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED)
        FeedApplicationEvent(ScriptedInput::Kind::Pause, false);
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      FeedApplicationEvent(ScriptedInput::Kind::Pause, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      FeedApplicationEvent(ScriptedInput::Kind::Pause, false);
      break;
    // Closing the last window can raise this as well as its own close event, so Quit may be called
    // twice.
    case SDL_QUIT:
      if (application_) application_->Quit(0);
      break;
    default:
      break;
  }
  // The cases above leave by break and not by return, so listeners also get events the game
  // ignores, such as Alt+Return. They run after the input state has been updated.
  PlatformEvents::Get().onEvent.Raise(event);
}

// Takes a device index, valid only at this moment, and stores the handle under the lasting
// instance id. Joysticks without a game-controller mapping are ignored.
void InputModule::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    spdlog::warn("Input: cannot open controller {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts how often a device is opened, so closing here gives back only the extra reference
  // and the stored handle stays usable.
  if (controllers_->open.contains(id)) {
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_->open[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  // The name in `connected` marks an arrival; CloseController feeds the same kind without one. SDL
  // may have no name for a pad, hence the fallback.
  Feed({.kind = ScriptedInput::Kind::Controller,
        .controller = id,
        .connected = std::string(name ? name : "Controller")});
  spdlog::info("Input: controller \"{}\" attached", name ? name : "Controller");
}

// The removal is fed even for a pad that was never opened, where it changes nothing in InputState.
// The handle is closed before its map entry, which holds the pointer, goes away.
void InputModule::CloseController(int instanceId) {
  Feed({.kind = ScriptedInput::Kind::Controller, .controller = instanceId});
  const auto found = controllers_->open.find(instanceId);
  if (found == controllers_->open.end()) return;
  SDL_GameControllerClose(found->second);
  controllers_->open.erase(found);
}

// Controllers are closed while their subsystem is still running. Emptying the map and clearing
// sdlStarted_ leave the destructor's later call no handle to close and no subsystem to quit.
void InputModule::Shutdown() {
  for (const auto& [id, controller] : controllers_->open) SDL_GameControllerClose(controller);
  controllers_->open.clear();
  script_.reset();
  if (recorder_) recorder_->Save(Time::frameCount());
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  sdlStarted_ = false;
}

}  // namespace Engine
