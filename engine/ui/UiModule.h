#pragma once
// Engine::UI::UiModule: the UI toolkit as an application module; add it after the input and render
// modules.
//
// Startup: the UI's default font becomes a TtfFont over the renderer's fonts, and the canvases are
// drawn through the renderer's overlay hook (after the world, in screen pixels). Every BeginFrame
// (after the input module has polled): the screen size follows the drawn surface, the canvases lay out,
// and the frame's input reaches the event system: the mouse as pointer 0 (left button), each finger
// as pointer fingerId + 1, arrow keys / D-pad navigate, Enter / A submit, the back key cancels only an
// input field being edited (while one is, arrows edit it instead of moving focus). SDL text input is on
// exactly while an input field is being edited, and the typed text and editing keys go to it. At drawing time
// the canvases lay out again (behaviours may have changed them), build their meshes and draw; without
// a render module (headless logic runs) that happens in Render so meshes stay current.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/app/EngineModule.h"
#include "engine/core/Event.h"

union SDL_Event;

namespace Engine {
class SpriteBatch;
class WorldRenderer;
}  // namespace Engine

namespace Engine::UI {

class UiModule : public EngineModule {
 public:
  void Startup(Application& application) override;
  void BeginFrame() override;
  void Render() override;
  void Shutdown() override;

  // One platform event: text input and editing keys for the input field being edited.
  void HandleEvent(const SDL_Event& event);

 private:
  void FeedPointers();
  void FeedKeys();
  void FollowTextInput();
  void DrawOverlay(SpriteBatch& batch);

  WorldRenderer* renderer_ = nullptr;
  Subscription overlay_;
  Subscription events_;
  glm::vec2 lastMouse_{-1.0f, -1.0f};
  bool textInputOn_ = false;
};

}  // namespace Engine::UI
