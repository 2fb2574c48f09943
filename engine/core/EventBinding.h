#pragma once
// Engine::EventBinding: a call bound in scene data: a target object, an optional component type and an
// operation name with an optional argument (for buttons and animation callbacks set up by data).
//
// Invoke() sends the named message to the target (only to components of `componentType` when set); a
// destroyed target makes it do nothing.
#include <string>

#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

struct EventBinding {
  Ref<GameObject> target;
  std::string componentType;
  std::string operation;
  MessageArg argument;

  void Invoke() const;
};

}  // namespace Engine
