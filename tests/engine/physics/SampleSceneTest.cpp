// The physics sample scene loads from the game's assets and, run headless, produces its trigger events:
// the fighter bounces between the walls through the chest and the coin; a fast bullet crosses the box.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/physics/ContactLogger.h"
#include "engine/physics/PhysicsModule.h"

namespace {

TEST(PhysicsSampleTest, RunsHeadlessAndLogsItsContacts) {
  Engine::AppOptions options;
  options.headless = true;
  options.startScene = "samples/PhysicsSample";
  options.frames = 420;  // seven seconds: two passes through the chest
  Engine::Application application(options);
  application.AddModule<Engine::PhysicsModule>();
  ASSERT_TRUE(application.Startup());
  application.Step();
  auto* chest = Engine::World::Get().Find("Chest");
  auto* box = Engine::World::Get().Find("Box");
  ASSERT_NE(chest, nullptr);
  while (application.Step()) {
  }
  // Each pass through the chest is an Enter and an Exit.
  EXPECT_GE(chest->GetComponent<Engine::ContactLogger>()->count(), 4);
  EXPECT_EQ(chest->GetComponent<Engine::ContactLogger>()->count() % 2, 0);
  // The 150 units/s bullet crosses the 0.2-wide box in well under a step and is still seen.
  EXPECT_GE(box->GetComponent<Engine::ContactLogger>()->count(), 1);
  application.Shutdown();
}

}  // namespace
