#pragma once
// Engine::PhysicsModule: steps the physics world once per fixed step, after every FixedUpdate, and
// dispatches the step's contact callbacks (see PhysicsWorld). After the frame's steps it places the
// bodies' drawing between their last two steps. At start-up it reads the collision matrix
// from the project file; at shutdown it forgets the world.
#include "engine/app/EngineModule.h"

namespace Engine {

class PhysicsModule : public EngineModule {
 public:
  void Startup(Application& application) override;
  void FixedStep(float deltaTime) override;
  void AfterFixedSteps() override;
  void Shutdown() override;
};

}  // namespace Engine
