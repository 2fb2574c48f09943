#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct Factory {
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;
};

// Filled by static registrations before main; read-only afterwards.
std::array<Factory, static_cast<std::size_t>(EngineContext::Part::Count)>& Factories() {
  static std::array<Factory, static_cast<std::size_t>(EngineContext::Part::Count)> factories;
  return factories;
}
}  // namespace

void EngineContext::Register(Part part, CreateFn create, DestroyFn destroy) {
  Factory& factory = Factories()[static_cast<std::size_t>(part)];
  QM_ASSERT(factory.create == nullptr,
            "an engine context part is registered twice: register it in one source file");
  factory = {create, destroy};
}

EngineContext::EngineContext() : previous_(current_) {
  // Current first: a part's constructor may reach the parts created before it.
  current_ = this;
  const auto& factories = Factories();
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (factories[i].create) parts_[i] = factories[i].create();
}

EngineContext::~EngineContext() {
  QM_ASSERT(current_ == this, "engine contexts must be destroyed in reverse order of creation");
  const auto& factories = Factories();
  // Still current while parts go: a part's destructor may reach the parts created before it.
  for (std::size_t i = parts_.size(); i-- > 0;) {
    if (!parts_[i]) continue;
    factories[i].destroy(parts_[i]);
    parts_[i] = nullptr;
  }
  current_ = previous_;
}

}  // namespace Engine
