/*
 * Registers PlatformEvents with the engine context through one namespace-scope object.
 */
#include "engine/input/PlatformEvents.h"

namespace Engine {

namespace {
const EngineContext::Registration<PlatformEvents> registration{EngineContext::Part::PlatformEvents};
}

}  // namespace Engine
