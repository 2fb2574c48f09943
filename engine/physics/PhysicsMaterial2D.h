#pragma once
// Engine::PhysicsMaterial2D: surface values of a collider (scene data {"friction": f, "bounciness": b}).
// Where two colliders touch, Box2D mixes them: friction by geometric mean, bounciness by maximum.
#include "engine/core/FieldCodec.h"

namespace Engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;

  static void DescribeFields(FieldList<PhysicsMaterial2D>& fields) {
    fields.field("friction", &PhysicsMaterial2D::friction)
        .field("bounciness", &PhysicsMaterial2D::bounciness);
  }
};

}  // namespace Engine
