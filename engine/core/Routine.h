#pragma once
// Engine::Routine: a cooperative routine (a C++20 coroutine) owned by a Behaviour.
//
// Write a routine as a member function returning Routine and start it with Behaviour::StartRoutine:
//   Routine Countdown() { for (int i = 3; i > 0; --i) co_await wait_; }   // wait_: a const Wait::Seconds
// The body runs at once, up to its first co_await. It is then resumed on the main thread by the engine
// loop at the point the awaited wait names (see Wait.h), and belongs to the behaviour that started it:
// it stops (its frame is destroyed, locals included) when that behaviour is disabled or destroyed or its
// object deactivated (and is not resumed once Destroy was asked for its owner), or on
// StopRoutine/StopAllRoutines. A routine stopped while it runs finishes its current step and is destroyed at
// its next co_await. Awaiting another Routine runs it as a child: the parent resumes as soon as the child
// ends. An exception escaping a routine is logged and ends it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;

// When a suspended routine may resume; set by the awaiter it is suspended on.
struct RoutineWait {
  enum class Phase : std::uint8_t {
    Frame,       // checked every frame, after Update
    FixedStep,   // after the next physics step
    EndOfFrame,  // after the frame is drawn
    Child,       // resumed when its child routine ends
  };
  Phase phase = Phase::Frame;
  std::function<bool()> ready;  // null: ready at the first check of its phase
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> parent;
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    bool finished = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Identifies a started routine, for StopRoutine. Default-constructed: none.
struct RoutineHandle {
  std::uint64_t id = 0;
  [[nodiscard]] bool valid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The scheduler behind every behaviour's routines. A part of the engine context driven by the loop.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

  // Resumes every routine waiting on `phase` whose condition holds (routines started during the pass
  // wait for the next one).
  void Resume(RoutineWait::Phase phase);
  [[nodiscard]] std::size_t count() const { return entries_.size(); }
  void Clear();

  // Used by the child awaiter: runs `child` under the same owner as `parent`.
  bool StartChild(Routine::Handle parent, Routine child);

 private:
  struct Entry {
    Routine::Handle handle;
    std::uint64_t id;
    Behaviour* owner;
    bool stopped;
  };
  // Runs one step of the routine; answers false when it has ended (its frame is then destroyed).
  bool Step(Entry& entry);
  // Marks a running entry stopped, once.
  static void MarkStopped(Entry& entry);
  void ReapStopped();
  Entry* Find(std::uint64_t id);

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::vector<std::uint64_t> stack_;  // ids of the routines executing now, innermost last
  int depth_ = 0;
};

}  // namespace Engine
