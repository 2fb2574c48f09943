#pragma once
// Engine::EngineModule: a subsystem the application loop drives (window and drawing, physics, input,
// audio). The core knows none of them; the executable adds the ones it needs, and they are called in
// the order they were added (shut down in reverse order).
//
// Per loop iteration: BeginFrame (poll the platform: events, input), then for each physics step
// FixedStep (after every FixedUpdate), then AfterFixedSteps once (Time::fixedInterpolation is known),
// then Update and LateUpdate run, then Render, then EndFrame.
namespace Engine {

class Application;

class EngineModule {
 public:
  EngineModule() = default;
  EngineModule(const EngineModule&) = delete;
  EngineModule& operator=(const EngineModule&) = delete;
  virtual ~EngineModule() = default;

  // Once, before the first frame. Throwing std::exception stops the application with exit code 1.
  virtual void Startup(Application& /*application*/) {}
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*deltaTime*/) {}
  virtual void AfterFixedSteps() {}
  // After every Update, routine and LateUpdate of the frame.
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void Shutdown() {}
};

}  // namespace Engine
