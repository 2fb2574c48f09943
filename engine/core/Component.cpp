/*
 * Answers a component's transform, tag and destruction queries through its GameObject, so
 * gameObject_, null after construction, must be set before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Component, void);

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::tag() const {
  return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

bool Component::destroyRequested() const {
  return destroyRequested_ || gameObject_->destroyRequested();
}

}  // namespace Engine
