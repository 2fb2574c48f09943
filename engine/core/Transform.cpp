/*
 * Keeps the transform tree and converts between local and world space. Only local values are
 * stored as truth; world values are worked out through the parent chain, with the matrix cached
 * behind a dirty flag that MarkChanged sets down the whole subtree. Child lists may hold null gaps
 * after a detach, so code that needs real children or indices calls CloseChildGaps first. Objects
 * without a parent are listed in their scene's roots instead.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Position (5, 0), 90 degrees and scale (2, 1) send the local point (1, 0) to about (5, 2).
glm::mat3 Compose(glm::vec2 position, float degrees, glm::vec2 scale) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Column-major: scale, then rotate, then translate.
  return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                   glm::vec3(position.x, position.y, 1.0f));
}
}  // namespace

// Does not stop at a child that is already dirty, because its hasChanged may have been cleared
// while its matrix was still stale. Null slots are skipped rather than closed up.
void Transform::MarkChanged() {
  hasChanged_ = true;
  localToWorldDirty_ = true;
  for (Transform* child : children_)
    if (child) child->MarkChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Matches the first name among the children and recurses with the rest. When the rest is not
// found, the search goes on to later siblings of the same name, so "a/b" succeeds even if only the
// second "a" has a "b".
Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  CloseChildGaps();
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Leaves the object in neither a child list nor the roots when it had no parent to begin with, so
// the caller must place it again. Roots are erased by search, without gaps.
void Transform::DetachFromParent() {
  if (parent_) {
    parent_->children_[slotInParent_] = nullptr;
    ++parent_->childGaps_;
    parent_ = nullptr;
    return;
  }
  std::erase(gameObject_->scene_->roots_, gameObject_);
}

void Transform::AddChild(Transform& child) {
  child.parent_ = this;
  // The size counts gaps too, so the slot is the true index in the uncompacted list.
  child.slotInParent_ = children_.size();
  children_.push_back(&child);
}

void Transform::CloseChildGaps() const {
  if (childGaps_ == 0) return;
  std::erase(children_, nullptr);
  // Later children shift down: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. A stale
  // slot would make DetachFromParent clear the wrong child.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slotInParent_ = i;
  childGaps_ = 0;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values must be read before detaching, while the old parent chain still defines them.
  const glm::vec2 worldPosition = position();
  const float worldRotation = rotation();
  const glm::vec2 worldScale = lossyScale();
  const bool wasActive = gameObject_->activeInHierarchy();

  DetachFromParent();
  if (parent) {
    parent->AddChild(*this);
    if (&parent->gameObject().scene() != gameObject_->scene_)
      World::Get().MoveToScene(*gameObject_, parent->gameObject().scene());
  } else {
    gameObject_->scene_->roots_.push_back(gameObject_);
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const glm::vec2 parentScale = parent ? parent->lossyScale() : glm::vec2(1.0f);
    // A world scale of 6 under a parent scale of 3 becomes a local 2. An axis on which the
    // parent's scale is 0 gets 0 instead of a division by zero.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f};
  }
  // Still needed when the world pose is not kept, as no setter has run then, and after the direct
  // write to localScale_.
  MarkChanged();
  if (gameObject_->constructed_) World::Get().OnParentChanged(*gameObject_, wasActive);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    // The slot counts gaps before it, so they are closed first.
    parent_->CloseChildGaps();
    return static_cast<int>(slotInParent_);
  }
  const auto& roots = gameObject_->scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    std::erase(list, item);
    const auto size = static_cast<int>(list.size());
    // The index refers to the list without the item: moving B to 2 in [A, B, C] inserts into [A,
    // C] and gives [A, C, B]. Negative or too large values mean the end.
    const int at = index < 0 || index > size ? size : index;
    list.insert(list.begin() + at, item);
  };
  if (parent_) {
    parent_->CloseChildGaps();
    move(parent_->children_, this);
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) parent_->children_[i]->slotInParent_ = i;
  } else {
    move(gameObject_->scene_->roots_, gameObject_);
  }
}

void Transform::setLocalPosition(glm::vec2 value) {
  localPosition_ = value;
  MarkChanged();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkChanged();
}

void Transform::setLocalScale(glm::vec2 value) {
  localScale_ = value;
  MarkChanged();
}

glm::mat3 Transform::localToWorldMatrix() const {
  if (localToWorldDirty_) {
    const glm::mat3 local = Compose(localPosition_, localRotation_, localScale_);
    // The recursion refreshes stale ancestors on the way, so a clean matrix implies a clean chain
    // above it.
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    localToWorldDirty_ = false;
  }
  return localToWorld_;
}

glm::vec2 Transform::InheritedDrawOffset() const {
  glm::vec2 sum{0.0f, 0.0f};
  for (const Transform* t = this; t; t = t->parent_) sum += t->drawOffset_;
  return sum;
}

glm::mat3 Transform::drawMatrix() const {
  glm::mat3 matrix = localToWorldMatrix();
  const glm::vec2 offset = InheritedDrawOffset();
  // Added to the translation column, so the offset stays in world units, unaffected by rotation or
  // scale.
  matrix[2][0] += offset.x;
  matrix[2][1] += offset.y;
  return matrix;
}

glm::mat3 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

// Needs only the parent's matrix, as this transform's own rotation and scale do not move its
// origin.
glm::vec2 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

void Transform::setPosition(glm::vec2 value) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
  MarkChanged();
}

// A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  MarkChanged();
}

// Multiplies axis by axis and ignores rotation, so it cannot express the skew a rotated child gets
// under an unevenly scaled parent.
glm::vec2 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec2 Transform::TransformPoint(glm::vec2 local) const {
  const glm::vec3 world = localToWorldMatrix() * glm::vec3(local, 1.0f);
  return {world.x, world.y};
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 world) const {
  const glm::vec3 local = worldToLocalMatrix() * glm::vec3(world, 1.0f);
  return {local.x, local.y};
}

// Applies rotation only, so length is kept; at 90 degrees (1, 0) becomes about (0, 1).
glm::vec2 Transform::TransformDirection(glm::vec2 local) const {
  const float radians = glm::radians(rotation());
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

glm::vec2 Transform::right() const {
  return TransformDirection({1.0f, 0.0f});
}

glm::vec2 Transform::up() const {
  return TransformDirection({0.0f, 1.0f});
}

}  // namespace Engine
