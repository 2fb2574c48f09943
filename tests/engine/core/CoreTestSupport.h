/*
 * Gives a test an engine it can step by hand and a written record of what the engine called.
 * Recorder components append lines to one shared log, and EngineFixture clears that log around
 * startup so a test begins with it empty. A test then creates recorders, runs Frames, and compares
 * Calls with the expected sequence. The log grows until it is cleared, so a test with several
 * stages clears it between them.
 */
#pragma once
// Shared fixtures for the core tests: a temporary assets folder, a headless application stepped frame by
// frame, and a Recorder behaviour that logs its lifecycle calls as "label:Call".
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
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace CoreTest {

// One log for the whole process, created on first use; recorders on different objects write to it,
// which is what makes order across objects visible.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Ping and the lifecycle calls write the log line first and run the hook second, so calls a hook
// triggers are listed after the call that caused them.
class Recorder : public Engine::Behaviour {
 public:
  explicit Recorder(std::string label = "?") : m_label(std::move(label)) {}
  std::string m_label;
  Engine::Ref<Engine::GameObject> m_other;
  int m_count = 0;
  float m_speed = 0.0f;

  static void Describe(Engine::TypeBuilder<Recorder>& type) {
    type.field("m_label", &Recorder::m_label)
        .field("m_other", &Recorder::m_other)
        .field("m_count", &Recorder::m_count)
        .field("m_speed", &Recorder::m_speed)
        .message("Ping", &Recorder::Ping)
        .message("Add", &Recorder::Add);
  }
  void Ping() {
    Log().push_back(m_label + ":Ping");
    if (onPing) onPing(*this);
  }
  // Changes m_count without logging, so its effect is read from the field.
  void Add(int amount) { m_count += amount; }

  // Optional hooks a test sets to act inside a callback.
  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy, onPing;

  void Awake() override { Record("Awake", onAwake); }
  void OnEnable() override { Record("OnEnable", nullptr); }
  void Start() override { Record("Start", onStart); }
  void Update() override { Record("Update", onUpdate); }
  void FixedUpdate() override { Record("FixedUpdate", nullptr); }
  void LateUpdate() override { Record("LateUpdate", nullptr); }
  void OnDisable() override { Record("OnDisable", nullptr); }
  void OnDestroy() override { Record("OnDestroy", onDestroy); }

 private:
  // An unset hook is skipped; calls that offer no hook pass nullptr, which becomes an empty
  // function.
  void Record(const char* call, const std::function<void(Recorder&)>& hook) {
    Log().push_back(m_label + ":" + call);
    if (hook) hook(*this);
  }
};

// Writes files into a fresh folder used as the assets root.
class TempAssets {
 public:
  TempAssets() {
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("quillmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(root_);
    // The least the application needs here: a project file and a scene list whose one scene,
    // "Empty", is the fixture's start scene.
    Write("project.json", R"({"tags": ["Player", "Enemy"], "layers": ["Default", "Walls", "Player"]})");
    Write("scenes/build.json", R"(["Empty"])");
    Write("scenes/Empty.json", R"({"objects": []})");
  }
  ~TempAssets() { std::filesystem::remove_all(root_); }
  // Creates missing parent folders and replaces a file that already exists.
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
};

// A headless application over a temporary assets folder, stepped by the test.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    Engine::AppOptions options;
    options.headless = true;
    options.assetsDir = assets.root().string();
    options.startScene = "Empty";
    options.seed = 7;
    application = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(application->Startup());
    Frames(1);  // the start scene loads
    // Cleared again so nothing logged during startup or the first frame reaches the test.
    Log().clear();
  }
  void TearDown() override {
    // The application ends before the shared asset root and the tags and layers return to their
    // defaults, so it never runs with settings that are not its own.
    application.reset();
    Engine::AssetDatabase::Get().setRoot(Engine::AssetDatabase::DefaultRoot());
    Engine::TagsAndLayers::SetDefaults();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) application->Step();
  }
  // Drops lines of calls that repeat every frame, to keep expected sequences readable.
  static std::vector<std::string> Calls(std::initializer_list<std::string_view> skip = {"FixedUpdate",
                                                                                        "LateUpdate"}) {
    std::vector<std::string> kept;
    for (const auto& line : Log()) {
      bool drop = false;
      // The colon makes the match exact: skipping "Update" drops "a:Update" but keeps
      // "a:FixedUpdate", which ends in "Update" as well.
      for (auto call : skip) drop |= line.ends_with(std::string(":") + std::string(call));
      if (!drop) kept.push_back(line);
    }
    return kept;
  }
  static Recorder* MakeRecorder(const std::string& label, Engine::Transform* parent = nullptr) {
    // The object is active when the component is added, so unless the parent is inactive, Awake
    // and OnEnable are already logged on return. Tests that set hooks for Awake build the object
    // themselves.
    auto* object = Engine::GameObject::Create(label, parent);
    return object->AddComponent<Recorder>(label);
  }

  // Declared before application, so it is destroyed after it and the folder outlives the engine
  // using it.
  TempAssets assets;
  std::unique_ptr<Engine::Application> application;
};

}  // namespace CoreTest
