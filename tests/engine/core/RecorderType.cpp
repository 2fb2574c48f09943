/*
 * Registers Recorder with Engine::Behaviour as its base, in a source file of its own.
 */
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
ENGINE_REGISTER_TYPE(Recorder, Engine::Behaviour);
}
