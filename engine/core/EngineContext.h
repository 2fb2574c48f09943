#pragma once
// Engine::EngineContext: the one owner of the engine's process-wide state.
//
// Every piece of engine state that used to be a singleton (the object table, the world, the physics world,
// the asset database, input, audio, UI, ...) is a part of the current context. `X::Get()` and the static
// calls of Time, Random, SceneManager, ... keep working as before: they reach the part of the current
// context. The Application creates a context before its modules and destroys it after them; tests
// re-create it to start from a clean engine. Destroying a context and creating another in the same process
// gives an engine that behaves exactly like the first one did (same ids, same random sequence, same
// contact order).
//
// Parts are created in the order of `Part` and destroyed in reverse order, so that a part outlives every
// part that may call into it while being destroyed: the world (its objects, whose components unregister
// from the physics world, the renderers' lists, the UI, the routine scheduler, ...) is created last and
// destroyed first. Each part registers itself beside its class (EngineContext::Registration); a program
// that does not link a module simply has no such part.
//
// Contexts nest: creating one while another is current makes the new one current until it is destroyed
// (a test's Application inside a test program's context). They must be destroyed in reverse order of
// creation.
//
// Not parts, on purpose: the type registry (filled by static registrations before main, read-only after),
// Window's count of GL contexts (GPU resources must never be mistaken across contexts), and the pointers
// Application::current(), Window::current() and WorldRenderer::current(), which their objects set and clear.
#include <array>
#include <cstdint>

#include "engine/core/Assert.h"

namespace Engine {

class EngineContext {
 public:
  // Creation order (destruction is the reverse).
  enum class Part : std::uint8_t {
    Random,
    Time,
    TagsAndLayers,
    ObjectTable,
    AssetDatabase,
    DataFolder,
    Background,
    RoutineScheduler,
    SceneRequests,
    PhysicsWorld,
    SortingLayers,
    Screen,
    Renderers,
    Cameras,
    Screenshots,
    PlatformEvents,
    InputState,
    AudioMixer,
    AudioSources,
    UiSystem,
    Selectables,
    World,
    Count
  };

  EngineContext();
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  [[nodiscard]] static bool exists() { return current_ != nullptr; }
  [[nodiscard]] static EngineContext* current() { return current_; }

  // The part of the current context. References stay valid until that context is destroyed.
  template <typename T>
  [[nodiscard]] static T& Get(Part part) {
    QM_DEBUG_ASSERT(current_ != nullptr,
                    "no engine context: create an Engine::Application (or an Engine::EngineContext) first");
    void* state = current_->parts_[static_cast<std::size_t>(part)];
    QM_DEBUG_ASSERT(state != nullptr, "this part's engine module is not linked into the program");
    return *static_cast<T*>(state);
  }

  // One per part, at namespace scope in the part's source file: `const EngineContext::Registration<X>
  // registration{EngineContext::Part::X};`. T is default-constructed (EngineContext may be its friend).
  template <typename T>
  struct Registration {
    explicit Registration(Part part) { Register(part, &Create<T>, &Destroy<T>); }
  };

 private:
  using CreateFn = void* (*)();
  using DestroyFn = void (*)(void*);
  template <typename T>
  static void* Create() {
    return new T();
  }
  template <typename T>
  static void Destroy(void* state) {
    delete static_cast<T*>(state);
  }
  static void Register(Part part, CreateFn create, DestroyFn destroy);

  static inline EngineContext* current_ = nullptr;
  EngineContext* previous_ = nullptr;
  std::array<void*, static_cast<std::size_t>(Part::Count)> parts_{};
};

}  // namespace Engine
