/*
 * Runs a real application for each test and turns its contact callbacks into text that tests can
 * compare. SetUp writes a small project to disk and starts the application on it; the helpers then
 * build objects carrying a Probe, and Steps advances the frames in which physics calls those
 * probes. The probes all append to one process-wide log, so its order is the order of the calls
 * across objects. TakeLog hands the log over and empties it, which lets a test check one phase at
 * a time. TearDown undoes the global changes, since they would outlive the application.
 */
#pragma once
// Shared fixture for the physics tests: a headless application with the physics module over a temporary
// assets folder (layers Default, Walls, Pickups, Bullets; Bullets ignore Bullets), stepped one physics
// step per frame, and a Probe behaviour that logs the contact calls it receives as "name:Call:other".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTest {

// A static inside an inline function is one object for the whole program, so all test files
// including this header share the same log.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class Probe : public Engine::Behaviour {
 public:
  // Optional hook for tests that act inside a callback. It runs after the call is logged, so the
  // Enter stands before whatever the hook sets off.
  std::function<void(Probe&, Engine::Collider2D&)> onTriggerEnter;
  // Overwritten by each collision enter, stay and exit, so it holds the latest one only.
  Engine::Collision2D lastCollision;

  void OnTriggerEnter2D(Engine::Collider2D& other) override {
    Record("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerStay2D(Engine::Collider2D& other) override { Record("TriggerStay", other); }
  void OnTriggerExit2D(Engine::Collider2D& other) override { Record("TriggerExit", other); }
  void OnCollisionEnter2D(const Engine::Collision2D& c) override { RecordCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const Engine::Collision2D& c) override { RecordCollision("CollisionStay", c); }
  void OnCollisionExit2D(const Engine::Collision2D& c) override { RecordCollision("CollisionExit", c); }

 private:
  void Record(const char* call, const Engine::Collider2D& other) {
    // The names are those of the probe's own object and of the object holding the other collider,
    // which need not be the one with the body: a child collider is logged as
    // "Coin:TriggerEnter:Feet", not with its parent Player.
    Log().push_back(gameObject().name() + ":" + call + ":" + other.gameObject().name());
  }
  void RecordCollision(const char* call, const Engine::Collision2D& collision) {
    lastCollision = collision;
    Record(call, *collision.otherCollider);
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    savedRoot_ = Engine::AssetDatabase::Get().root();
    // The process id and the test name keep tests that run at the same time in separate folders.
    root_ = std::filesystem::temp_directory_path() /
            ("quillmoor-physics-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "scenes");
    // The files must be complete before Startup reads them. Each stream is a temporary, so it is
    // flushed and closed at the end of its statement.
    std::ofstream(root_ / "project.json") << R"({"tags": ["Player", "Enemy", "Coin"],
      "layers": ["Default", "Walls", "Pickups", "Bullets"],
      "collisionMatrix": {"ignore": [["Bullets", "Bullets"]]}})";
    std::ofstream(root_ / "scenes/build.json") << R"(["Empty"])";
    std::ofstream(root_ / "scenes/Empty.json") << R"({"objects": []})";
    Engine::AppOptions options;
    options.headless = true;
    options.assetsDir = root_.string();
    options.startScene = "Empty";
    options.targetFrameRate = 50;  // one physics step per frame
    application_ = std::make_unique<Engine::Application>(options);
    application_->AddModule<Engine::PhysicsModule>();
    // On failure the test body is skipped, but TearDown still runs and cleans up.
    ASSERT_TRUE(application_->Startup());
    // The first frame is spent here and its calls are dropped, so a test starts with an empty log
    // on a running application.
    Steps(1);
    Log().clear();
  }
  void TearDown() override {
    // The application goes first, while its assets root and layers are still in place and its
    // folder still exists.
    application_.reset();
    Engine::AssetDatabase::Get().setRoot(savedRoot_);
    Engine::TagsAndLayers::SetDefaults();
    std::filesystem::remove_all(root_);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) application_->Step();
  }
  static Engine::GameObject* Make(const std::string& name, glm::vec2 position,
                                  const std::string& layer = "Default") {
    auto* object = Engine::GameObject::Create(name);
    object->transform().setPosition(position);
    // The layer is looked up by name, so it should be one of those SetUp wrote to project.json.
    object->setLayer(Engine::TagsAndLayers::NameToLayer(layer));
    return object;
  }
  // A static trigger box with a probe.
  static Engine::GameObject* TriggerBox(const std::string& name, glm::vec2 position, glm::vec2 size) {
    auto* object = Make(name, position);
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    object->AddComponent<Probe>();
    return object;
  }
  // A dynamic circle body with a probe.
  static Engine::GameObject* Ball(const std::string& name, glm::vec2 position, float radius = 0.5f,
                                  bool trigger = false) {
    auto* object = Make(name, position);
    // The body on the same object is what makes the circle dynamic; TriggerBox adds none.
    object->AddComponent<Engine::Rigidbody2D>();
    auto* circle = object->AddComponent<Engine::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setIsTrigger(trigger);
    object->AddComponent<Probe>();
    return object;
  }
  static std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

  std::filesystem::path savedRoot_;
  std::filesystem::path root_;
  std::unique_ptr<Engine::Application> application_;
};

}  // namespace PhysicsTest
