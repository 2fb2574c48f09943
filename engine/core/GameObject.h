#pragma once
// Engine::GameObject: a named object in a scene, with a Transform, a tag, a layer, an active flag and
// components.
//
// Creation: GameObject::Create (an empty object in the active scene), Instantiate (from a template),
// or scene loading. Destroy(obj) is deferred to the end of the frame and takes the children with it.
// Activation follows the hierarchy: an object is active in the hierarchy when it and all its ancestors
// are active; deactivating one disables the behaviours below it (OnDisable, routines stop) and
// reactivating enables them again (OnEnable; Awake only for behaviours never awoken).
//
// Messages: SendMessage calls the named operation on every behaviour of this object that registered it;
// BroadcastMessage does the same on this object and every descendant, in hierarchy order. Both reach
// disabled behaviours but skip objects that are inactive in the hierarchy (and their subtrees); a name
// no behaviour knows is ignored. A broadcast snapshots its receivers first and skips those destroyed
// (asked to be destroyed) during the dispatch.
//
// Raw pointers: what Create, AddComponent and GetComponent* answer stays valid until the end of the frame in
// which the object (or component) is destroyed, or until its scene is unloaded; never keep one across
// frames. Keep a Ref<T> instead: it reads as null once the target is gone.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeDescriptor.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  // An empty active object in the active scene (under `parent` when given).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  // The tag must be declared in the project settings; an unknown tag is logged and ignored.
  void setTag(std::string_view tag);
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] int layer() const { return layer_; }
  void setLayer(int layer);

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const;
  void SetActive(bool active);
  [[nodiscard]] bool destroyRequested() const { return destroyRequested_; }

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Scene& scene() const { return *scene_; }

  // Components -------------------------------------------------------------------------------------
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), TypeOf<T>::descriptor);
    return raw;
  }
  // Adds a component of a registered type by descriptor (the type must not be abstract).
  Component* AddComponent(const TypeDescriptor& type);

  template <typename T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_)
      if (T* match = Match<T>(component.get())) return match;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_)
      if (T* match = Match<T>(component.get())) out.push_back(match);
  }
  // This object first, then its ancestors; inactive objects are skipped unless includeInactive.
  template <typename T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      const GameObject& object = t->gameObject();
      if (!includeInactive && !object.activeInHierarchy()) continue;
      if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
  }
  // This object first, then descendants depth-first in sibling order.
  template <typename T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* match = GetComponent<T>()) return match;
    for (Transform* child : transform_.children())
      if (T* match = child->gameObject().GetComponentInChildren<T>(includeInactive)) return match;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Messages ---------------------------------------------------------------------------------------
  void SendMessage(std::string_view name, const MessageArg& argument = {});
  void BroadcastMessage(std::string_view name, const MessageArg& argument = {});

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  GameObject(std::string name, Scene& scene);

  template <typename T>
  static T* Match(Component* component) {
    const TypeDescriptor* wanted = TypeOf<T>::descriptor;
    if (wanted && component->type())
      return component->type()->IsA(*wanted) ? static_cast<T*>(component) : nullptr;
    return dynamic_cast<T*>(component);
  }
  void Attach(std::unique_ptr<Component> component, const TypeDescriptor* type);
  void CollectReceivers(std::vector<Ref<GameObject>>& out);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool constructed_ = false;  // false while a loader is still filling it in: no lifecycle yet
  Scene* scene_;
  std::size_t sceneIndex_ = 0;  // where the scene keeps it
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Creation and destruction ------------------------------------------------------------------------------
// Destroys the object (with its children) or component at the end of this frame, or after `delay`
// seconds of scaled time. Asking twice is harmless.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);
// Moves the object's root to the "DontDestroyOnLoad" scene, so scene loads keep it.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
