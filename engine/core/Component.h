#pragma once
// Engine::Component: a piece of state or behaviour attached to one GameObject for its whole life.
//
// Components are created by their GameObject (AddComponent, scene and template loading) and destroyed
// with it or by Destroy(component) at the end of the frame. type() is the registered descriptor of the
// most derived registered type (null for types that were never registered, e.g. in tests).
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class TypeDescriptor;

class Component : public Object {
 public:
  ~Component() override;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const TypeDescriptor* type() const { return type_; }
  [[nodiscard]] const std::string& tag() const;
  [[nodiscard]] bool CompareTag(std::string_view tag) const;
  // True once Destroy was asked for this component or its object; it gets no further frame calls.
  [[nodiscard]] bool destroyRequested() const;

  template <typename T>
  [[nodiscard]] T* GetComponent() const;
  template <typename T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  const TypeDescriptor* type_ = nullptr;
  bool destroyRequested_ = false;
};

}  // namespace Engine
