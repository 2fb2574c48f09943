#pragma once
// Engine::Background: runs a blocking call (an HTTP GET, a file read) off the main thread.
//
// Background::Run(work) starts `work` on a worker thread and answers a Task<T> at once. Game code stays
// single-threaded: it awaits the task in a routine (`T value = co_await task;`), which resumes on the
// main thread in the first frame after the work ended. Where threads are not available (a browser
// build), or where runs must repeat exactly (headless runs on the simulated clock: setRunInline), the work
// runs inline and the task is already done; RunOnWorker never runs inline where threads exist (for calls
// that must not block the main thread). An exception thrown by the work is kept and rethrown by the
// await. Background::JoinAll() waits for every worker at shutdown. A task can also be completed by hand
// (Complete), for asynchronous platform calls that need no worker.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Assert.h"
#include "engine/core/Wait.h"

namespace Engine {

namespace Detail {
void KeepWorker(std::thread worker);
}

template <typename T>
class Task {
  struct State {
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::exception_ptr error;
  };

 public:
  // A default-made task is pending until Complete(): for work that a platform callback finishes (the
  // browser's fetch answers on the main thread, in a later event).
  [[nodiscard]] bool isDone() const { return state_->done.load(std::memory_order_acquire); }
  // Once only, from the thread that owns the task's result until then.
  void Complete(T value) const {
    QM_ASSERT(!isDone(), "a task completed twice: Complete is for a task made pending, once");
    state_->value.emplace(std::move(value));
    state_->done.store(true, std::memory_order_release);
  }
  // Only after isDone(); rethrows what the work threw.
  T& result() const {
    QM_ASSERT(isDone(), "Task::result before the work ended: co_await the task, or test isDone() first");
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    Wait::Until until;
    bool await_ready() const { return state->done.load(std::memory_order_acquire); }
    void await_suspend(Routine::Handle handle) const {
      handle.promise().wait = {RoutineWait::Phase::Frame, until.predicate};
    }
    T await_resume() const {
      if (state->error) std::rethrow_exception(state->error);
      return std::move(*state->value);
    }
  };
  Awaiter operator co_await() const {
    auto state = state_;
    return Awaiter{state, Wait::Until([state] { return state->done.load(std::memory_order_acquire); })};
  }

 private:
  friend class Background;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class Background {
 public:
  template <typename T>
  static Task<T> Run(std::function<T()> work) {
    return Start(std::move(work), !runInline());
  }
  // For calls that must never block the main thread (the network): a worker wherever threads exist, even
  // where other work runs inline. On a simulated clock the frame such a task ends on depends on wall time,
  // so only work whose answer is not repeatable anyway (a server's) belongs here.
  template <typename T>
  static Task<T> RunOnWorker(std::function<T()> work) {
    return Start(std::move(work), true);
  }
  static void JoinAll();
  [[nodiscard]] static bool threadsAvailable();
  // On a simulated clock a worker's finishing frame would depend on wall time: run work inline instead.
  static void setRunInline(bool value);
  [[nodiscard]] static bool runInline();

 private:
  template <typename T>
  static Task<T> Start(std::function<T()> work, bool onWorker) {
    Task<T> task;
    auto state = task.state_;
    auto body = [state, work = std::move(work)] {
      try {
        state->value.emplace(work());
      } catch (...) {
        state->error = std::current_exception();
      }
      state->done.store(true, std::memory_order_release);
    };
    if (threadsAvailable() && onWorker) {
      Detail::KeepWorker(std::thread(std::move(body)));
    } else {
      body();
    }
    return task;
  }
};

}  // namespace Engine
