/*
 * Drives the physics world from the application's module calls: the fixed steps, the drawing
 * offsets once those are done, and a reset at both ends.
 */
#include "engine/physics/PhysicsModule.h"

#include <filesystem>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsModule::Startup(Application& /*application*/) {
  PhysicsWorld& world = PhysicsWorld::Get();
  // Reset comes first because it also clears the ignored layer pairs, which are loaded below.
  world.Reset();
  const std::filesystem::path project = AssetDatabase::Get().Resolve("project.json");
  if (std::filesystem::exists(project)) world.LoadCollisionMatrix(project);
}

void PhysicsModule::FixedStep(float deltaTime) {
  PhysicsWorld::Get().Step(deltaTime);
}

void PhysicsModule::AfterFixedSteps() {
  PhysicsWorld::Get().SetDrawOffsets(Time::fixedInterpolation());
}

void PhysicsModule::Shutdown() {
  PhysicsWorld::Get().Reset();
}

}  // namespace Engine
