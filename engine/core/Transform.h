#pragma once
// Engine::Transform: an object's place in the hierarchy and in the 2D world.
//
// Local values are relative to the parent; world values are derived on request from the parent chain.
// Rotation is in degrees, counter-clockwise positive. The order of children is the sibling order (it
// also orders drawing of UI and the walk of GetComponentInChildren and BroadcastMessage); a child leaves its
// parent in constant time (its slot is emptied and the list closed up on the next read). hasChanged is
// set whenever the transform or one of its ancestors moves; systems that mirror transforms (physics,
// drawing) clear it after reading. World values are cached until the transform or an ancestor changes.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }

  // Hierarchy ---------------------------------------------------------------------------------------
  [[nodiscard]] Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] std::size_t childCount() const {
    CloseChildGaps();
    return children_.size();
  }
  [[nodiscard]] Transform& GetChild(std::size_t index) const {
    CloseChildGaps();
    return *children_.at(index);
  }
  [[nodiscard]] std::span<Transform* const> children() const {
    CloseChildGaps();
    return children_;
  }
  [[nodiscard]] Transform& root();
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name, or a path of names separated by '/'.
  [[nodiscard]] Transform* Find(std::string_view path) const;

  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  // Local space -------------------------------------------------------------------------------------
  [[nodiscard]] glm::vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec2 value);
  [[nodiscard]] float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  [[nodiscard]] glm::vec2 localScale() const { return localScale_; }
  void setLocalScale(glm::vec2 value);

  // World space -------------------------------------------------------------------------------------
  [[nodiscard]] glm::vec2 position() const;
  void setPosition(glm::vec2 value);
  [[nodiscard]] float rotation() const;
  void setRotation(float degrees);
  [[nodiscard]] glm::vec2 lossyScale() const;
  [[nodiscard]] glm::mat3 localToWorldMatrix() const;
  [[nodiscard]] glm::mat3 worldToLocalMatrix() const;
  [[nodiscard]] glm::vec2 TransformPoint(glm::vec2 local) const;
  [[nodiscard]] glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  [[nodiscard]] glm::vec2 TransformDirection(glm::vec2 local) const;
  // The local x and y axes in world space (unit length).
  [[nodiscard]] glm::vec2 right() const;
  [[nodiscard]] glm::vec2 up() const;
  void Translate(glm::vec2 worldOffset) { setPosition(position() + worldOffset); }

  // Drawing ---------------------------------------------------------------------------------------
  // Where drawing shows this transform: its world pose shifted by the draw offsets of itself and its
  // ancestors. Physics sets a body's offset so it is drawn between its last two steps; the simulation
  // never reads these.
  [[nodiscard]] glm::vec2 drawOffset() const { return drawOffset_; }
  void setDrawOffset(glm::vec2 worldOffset) { drawOffset_ = worldOffset; }
  [[nodiscard]] glm::vec2 drawPosition() const { return position() + InheritedDrawOffset(); }
  [[nodiscard]] glm::mat3 drawMatrix() const;

  [[nodiscard]] bool hasChanged() const { return hasChanged_; }
  void setHasChanged(bool value) { hasChanged_ = value; }

 private:
  friend class GameObject;
  friend class World;
  void MarkChanged();
  void DetachFromParent();
  void AddChild(Transform& child);
  void CloseChildGaps() const;
  [[nodiscard]] glm::vec2 InheritedDrawOffset() const;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  // Null where a child left, until CloseChildGaps; each child knows its slot.
  mutable std::vector<Transform*> children_;
  mutable std::size_t childGaps_ = 0;
  mutable std::size_t slotInParent_ = 0;
  glm::vec2 localPosition_{0.0f, 0.0f};
  float localRotation_ = 0.0f;
  glm::vec2 localScale_{1.0f, 1.0f};
  glm::vec2 drawOffset_{0.0f, 0.0f};
  bool hasChanged_ = true;
  // The world matrix, recomputed on first use after this transform or an ancestor changed.
  mutable glm::mat3 localToWorld_{1.0f};
  mutable bool localToWorldDirty_ = true;
};

}  // namespace Engine
