#include "engine/core/Behaviour.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Behaviour, Component);

void Behaviour::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  World::Get().OnEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A routine needs a live owner to be resumed and stopped by; an inactive one never starts.
  if (!live_) return {};
  return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  RoutineScheduler::Get().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  RoutineScheduler::Get().StopAll(*this);
}

}  // namespace Engine
