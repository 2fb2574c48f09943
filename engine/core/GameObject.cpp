/*
 * Implements the object's state changes and message dispatch, and leaves the lifecycle
 * consequences to World. SetActive and Attach change the object first and then notify World, but
 * only once `constructed_` is set, so a loader can fill an object in without setting off
 * callbacks. Messages run over snapshots of handles, because a handler may add or destroy
 * receivers. Destruction is only requested here; World carries it out.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Assert.h"

#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& world = World::Get();
  // The parent's scene wins over the active one, so a child starts in the same scene as its
  // parent.
  Scene* scene = parent ? &parent->gameObject().scene() : world.activeScene();
  if (!scene) scene = &world.CreateScene("Untitled", -1);
  return world.NewObject(std::move(name), *scene, parent, true);
}

void GameObject::setTag(std::string_view tag) {
  if (!TagsAndLayers::IsTag(tag)) {
    spdlog::error("GameObject \"{}\": the tag \"{}\" is not declared", name_, tag);
    return;
  }
  tag_ = std::string(tag);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer >= TagsAndLayers::kLayerCount) {
    spdlog::error("GameObject \"{}\": layer {} is out of range", name_, layer);
    return;
  }
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, because the walk includes it. Under an inactive parent the
  // answer is false both before and after.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  if (constructed_) World::Get().OnActiveChanged(*this, was);
}

Component* GameObject::AddComponent(const TypeDescriptor& type) {
  if (!type.factory) {
    spdlog::error("GameObject \"{}\": cannot add the abstract type {}", name_, type.name);
    return nullptr;
  }
  std::unique_ptr<Component> component = type.factory();
  Component* raw = component.get();
  Attach(std::move(component), &type);
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, const TypeDescriptor* type) {
  QM_ASSERT(
      !destroyRequested_,
      "AddComponent on an object that is being destroyed: check destroyRequested() or add it before Destroy");
  component->gameObject_ = this;
  component->type_ = type;
  // Stays valid after the push_back, which moves the owning pointer and not the component.
  Component& raw = *component;
  components_.push_back(std::move(component));
  if (constructed_) World::Get().OnComponentAdded(raw);
}

void GameObject::SendMessage(std::string_view name, const MessageArg& argument) {
  if (!activeInHierarchy()) return;
  ScratchVector<Ref<Component>> receivers;
  for (const auto& component : components_) receivers->emplace_back(component.get());
  // Activity was checked once above, so a handler that deactivates this object does not stop the
  // remaining calls.
  for (const auto& receiver : *receivers) {
    Component* component = receiver.get();
    if (!component || component->destroyRequested() || !component->type()) continue;
    component->type()->Invoke(*component, name, argument);
  }
}

// Tests only its own flag, since BroadcastMessage has already checked the ancestors; returning
// early prunes the whole subtree. With A above an inactive B and an active C, the list is A, C.
void GameObject::CollectReceivers(std::vector<Ref<GameObject>>& out) {
  if (!activeSelf_) return;
  out.emplace_back(this);
  for (Transform* child : transform_.children()) child->gameObject().CollectReceivers(out);
}

void GameObject::BroadcastMessage(std::string_view name, const MessageArg& argument) {
  if (!activeInHierarchy()) return;
  ScratchVector<Ref<GameObject>> objects;
  CollectReceivers(*objects);
  for (const auto& ref : *objects) {
    GameObject* object = ref.get();
    if (!object || object->destroyRequested()) continue;
    // SendMessage checks activity again, so an object deactivated by an earlier handler is
    // skipped.
    object->SendMessage(name, argument);
  }
}

void Destroy(GameObject* object, float delaySeconds) {
  if (object) World::Get().RequestDestroy(*object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
  if (component) World::Get().RequestDestroy(*component, delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  World& world = World::Get();
  world.MoveToScene(object->transform().root().gameObject(), world.dontDestroyOnLoadScene());
}

}  // namespace Engine
