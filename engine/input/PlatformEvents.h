#pragma once
// Engine::PlatformEvents: the SDL events of a frame, offered to engine modules (window resize, close,
// focus, display changes). Engine-internal: game code never sees SDL types. An engine singleton; the
// InputModule owns the SDL event pump and raises onEvent for every event it polls, in BeginFrame, after
// it has taken what input needs.
#include <SDL2/SDL_events.h>

#include "engine/core/Event.h"

namespace Engine {

class PlatformEvents {
 public:
  static PlatformEvents& Get() {
    static PlatformEvents events;
    return events;
  }
  Event<const SDL_Event&> onEvent;

 private:
  PlatformEvents() = default;
};

}  // namespace Engine
