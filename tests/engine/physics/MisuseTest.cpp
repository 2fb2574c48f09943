// Misusing the engine stops the run where the misuse happens, with a line naming the condition and the fix.
// One row per misuse; each runs on a fresh engine in a child process.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Background.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Called first by the cases that create game objects, so that the fresh world has an active scene.
void OpenAScene() {
  Engine::World& world = Engine::World::Get();
  world.setActiveScene(&world.CreateScene("Misuse", -1));
}

// The arrow operator is what has to stop the run; the name is only there to have something to
// reach for.
void DereferenceEmptyRef() {
  const Engine::Ref<Engine::GameObject> empty;
  (void)empty->name();
}

void DereferenceDestroyedRef() {
  OpenAScene();
  const Engine::Ref<Engine::GameObject> gone = Engine::GameObject::Create("Gone");
  Engine::Destroy(gone.get());
  // Destroy only requests the removal, which happens at the end of the frame. Ending the frame
  // here makes the Ref point at an object that is really gone.
  Engine::World::Get().EndFrame();
  (void)gone->name();
}

void AddComponentToAnObjectBeingDestroyed() {
  OpenAScene();
  Engine::GameObject* object = Engine::GameObject::Create("Going");
  Engine::Destroy(object);
  // No frame ends in between, so the object still exists and the pointer is valid; the pending
  // request alone must make the call fail.
  object->AddComponent<Engine::Rigidbody2D>();
}

void CarryOutSceneRequestsWhileALoadIsCommitted() {
  const Engine::Subscription nested = Engine::SceneManager::sceneLoaded().Subscribe(
      [](Engine::Scene&, Engine::LoadSceneMode) { Engine::SceneManager::ProcessRequests(); });
  Engine::SceneManager::LoadSceneAsync("samples/Empty");
  // The load queued above is committed here, which raises sceneLoaded. The handler then calls
  // ProcessRequests again from inside the outer call, and that nested call is the misuse.
  Engine::SceneManager::ProcessRequests();
}

void ReadATaskBeforeItsWorkEnded() {
  const Engine::Task<int> pending;
  (void)pending.result();
}

void CompleteATaskTwice() {
  const Engine::Task<int> task;
  // The first completion is legal; only the second may stop the run.
  task.Complete(1);
  task.Complete(2);
}

void DestroyContextsOutOfOrder() {
  auto outer = std::make_unique<Engine::EngineContext>();
  auto inner = std::make_unique<Engine::EngineContext>();
  // The outer context was created first, so it has to go last. It is reset while the inner one is
  // still alive.
  outer.reset();
}

void ChangeOptionsOfAStartedApplication() {
  Engine::AppOptions options;
  options.headless = true;
  Engine::Application application(options);
  // If startup fails, this returns from the function without dying, and the death test reports the
  // row as failed.
  ASSERT_TRUE(application.Startup());
  application.setOptions(options);
}

// One row of the table: an action that must end the process and the text it must leave behind.
struct Misuse {
  const char* name;
  std::function<void()> act;
  const char* message;  // a regular expression over the assertion's line
  bool hotPath;         // checked in Debug and sanitizer builds only
};

// The messages are fragments, enough to tell one assertion from another. Both Ref rows share a
// text because an empty and a destroyed Ref fail the same check.
const Misuse kMisuses[] = {
    {"empty Ref", DereferenceEmptyRef, "dereferencing an empty or destroyed Ref: test it", true},
    {"destroyed Ref", DereferenceDestroyedRef, "dereferencing an empty or destroyed Ref: test it", true},
    {"AddComponent after Destroy", AddComponentToAnObjectBeingDestroyed,
     "!destroyRequested_ .*AddComponent on an object that is being destroyed", false},
    {"scene requests inside a load", CarryOutSceneRequestsWhileALoadIsCommitted,
     "while a load is being committed: ask with LoadSceneAsync", false},
    {"Task::result too early", ReadATaskBeforeItsWorkEnded, "Task::result before the work ended", false},
    {"Task completed twice", CompleteATaskTwice, "a task completed twice", false},
    {"contexts out of order", DestroyContextsOutOfOrder, "must be destroyed in reverse order of creation",
     false},
    {"setOptions after Startup", ChangeOptionsOfAStartedApplication, "setOptions after Startup", false},
};

void ExpectEachToStop(bool hotPath) {
  // In this style the child process runs the test binary anew instead of continuing from a fork,
  // so threads in the parent cannot disturb it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Misuse& misuse : kMisuses) {
    if (misuse.hotPath != hotPath) continue;
    // All rows share one EXPECT_DEATH line, so the trace is what names the failing row.
    SCOPED_TRACE(misuse.name);
    EXPECT_DEATH(misuse.act(), std::string("assertion failed: .*") + misuse.message);
  }
}

TEST(Misuse, EachStopsWithItsMessage) {
  ExpectEachToStop(false);
}

TEST(Misuse, OnHotPathsEachStopsWithItsMessageInDebugBuilds) {
#ifndef QUILLMOOR_DEBUG_ASSERTS
  // The skip returns from the test, so the rows below, which would not die in such a build, are
  // not run.
  GTEST_SKIP() << "hot-path checks are left out of Release builds";
#endif
  ExpectEachToStop(true);
}

}  // namespace
