#pragma once
// Engine::PlatformEvents: the SDL events of a frame, offered to engine modules (window resize, close,
// focus, display changes). Engine-internal: game code never sees SDL types. A part of the engine context; the
// InputModule owns the SDL event pump and raises onEvent for every event it polls, in BeginFrame, after
// it has taken what input needs.
#include <SDL2/SDL_events.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"

namespace Engine {

class PlatformEvents {
 public:
  static PlatformEvents& Get() {
    return EngineContext::Get<PlatformEvents>(EngineContext::Part::PlatformEvents);
  }
  Event<const SDL_Event&> onEvent;

 private:
  friend class EngineContext;
  PlatformEvents() = default;
};

}  // namespace Engine
