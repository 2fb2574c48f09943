#pragma once
// Engine::AsyncOperation: an operation that the engine completes on a later frame, on the main thread
// (scene loads and unloads). A routine can co_await it; `onCompleted` is raised once, when it completes.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Wait.h"

namespace Engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  [[nodiscard]] bool isDone() const { return done_; }
  [[nodiscard]] bool succeeded() const { return done_ && error_.empty(); }
  [[nodiscard]] const std::string& error() const { return error_; }

  // Raised once when the operation completes, with or without an error.
  Event<const AsyncOperation&> onCompleted;

  // Called by the engine when the operation ends; an empty error means success.
  void Complete(std::string error = {}) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    onCompleted.Raise(*this);
  }

  Wait::Until::Awaiter operator co_await() const& { return {untilDone_.predicate}; }

 private:
  bool done_ = false;
  std::string error_;
  Wait::Until untilDone_{[this] { return done_; }};
};

}  // namespace Engine
