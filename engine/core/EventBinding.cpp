/*
 * Carries out a call bound in scene data: with no component type it goes through SendMessage,
 * otherwise straight to the components that match the named type.
 */
#include "engine/core/EventBinding.h"

#include "engine/core/GameObject.h"

namespace Engine {

void EventBinding::Invoke() const {
  GameObject* object = target.get();
  if (!object || operation.empty()) return;
  if (componentType.empty()) {
    object->SendMessage(operation, argument);
    return;
  }
  const TypeDescriptor* wanted = TypeRegistry::Get().Find(componentType);
  if (!wanted) return;
  // Snapshot by handle: the call may add or destroy components.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object->components())
    if (component->type() && component->type()->IsA(*wanted)) receivers.emplace_back(component.get());
  // A component destroyed by an earlier call reads as null here and is passed over.
  for (const auto& receiver : receivers)
    if (Component* component = receiver.get()) component->type()->Invoke(*component, operation, argument);
}

}  // namespace Engine
