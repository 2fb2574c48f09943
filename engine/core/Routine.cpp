/*
 * Keeps started coroutines in one list and advances them step by step. Start runs a routine up to
 * its first suspension, Resume later continues those whose wait is due, and Step does the actual
 * resuming for both and frees frames that have ended. Running code may start or stop routines at
 * any moment, so stopping only marks an entry, emptied entries stay in place, and the outermost
 * Resume pass erases them. Each owner's routines_ counts its entries not yet marked stopped.
 */
#include "engine/core/Routine.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace Engine {

// Rethrows to reach the message. Returning from here leads to final_suspend, which sets finished,
// so a parent waiting on this routine resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    spdlog::error("a routine on \"{}\" failed: {}", owner ? owner->gameObject().name() : "?", error.what());
  } catch (...) {
    spdlog::error("a routine on \"{}\" failed", owner ? owner->gameObject().name() : "?");
  }
}

// Answering false lets the parent continue without suspending. await_ready has already skipped an
// empty child, so StartChild can rely on a real handle.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  return RoutineScheduler::Get().StartChild(parent, std::move(child));
}

namespace {
const EngineContext::Registration<RoutineScheduler> registration{EngineContext::Part::RoutineScheduler};
}

RoutineScheduler& RoutineScheduler::Get() {
  return EngineContext::Get<RoutineScheduler>(EngineContext::Part::RoutineScheduler);
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
  for (auto& entry : entries_)
    if (entry.handle && entry.id == id) return &entry;
  return nullptr;
}

// The first step runs before this returns, so a routine that ends at once, or is stopped during
// that step, yields an empty handle.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const std::uint64_t id = nextId_++;
  handle.promise().id = id;
  handle.promise().owner = &owner;
  entries_.push_back({handle, id, &owner, false});
  ++owner.routines_;
  const bool running = Step(entries_.back());
  return running ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
  Routine::Handle handle = child.Release();
  Behaviour* owner = parent.promise().owner;
  const std::uint64_t id = nextId_++;
  handle.promise().id = id;
  handle.promise().owner = owner;
  entries_.push_back({handle, id, owner, false});
  ++owner->routines_;
  if (!Step(entries_.back())) return false;  // ended at once: the parent goes on without suspending
  Entry* started = Find(id);
  if (!started) return false;
  // The parent is linked only after the child's first step. A child ending within that step
  // therefore finds no parent to resume, while the parent is still inside its own await. The entry
  // is looked up again by id because the step may have grown the vector.
  started->handle.promise().parent = parent;
  parent.promise().wait = {RoutineWait::Phase::Child, nullptr};
  return true;
}

bool RoutineScheduler::Step(Entry& entryAtStart) {
  const std::uint64_t id = entryAtStart.id;
  Routine::Handle handle = entryAtStart.handle;
  // Entries are only erased between passes, so the index holds while the routine runs, though the
  // entry itself may move (others started).
  const auto index = static_cast<std::size_t>(&entryAtStart - entries_.data());
  stack_.push_back(id);
  ++depth_;
  handle.resume();
  --depth_;
  stack_.pop_back();
  if (index >= entries_.size()) return false;  // cleared while it ran
  Entry* entry = &entries_[index];
  if (!entry->handle || entry->id != id) return false;
  if (entry->stopped || handle.promise().finished) {
    // Only a natural end wakes the parent; a stopped child does not.
    const bool finished = handle.promise().finished && !entry->stopped;
    MarkStopped(*entry);
    // The parent handle lives in the promise, so it must be read before the frame is destroyed.
    const Routine::Handle parent = handle.promise().parent;
    entry->handle = nullptr;
    handle.destroy();
    if (finished && parent) {
      for (auto& candidate : entries_)
        if (candidate.handle == parent && !candidate.stopped) {
          // The parent continues within this same call instead of waiting for another pass.
          Step(candidate);
          break;
        }
    }
    return false;
  }
  return true;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  Entry* entry = Find(routine.id);
  if (!entry) return;
  MarkStopped(*entry);
  // Children of a stopped routine stop too: nothing would resume them.
  for (auto& other : entries_)
    if (other.handle && !other.stopped && other.handle.promise().parent == entry->handle) Stop({other.id});
  ReapStopped();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // The count makes this cheap for behaviours with nothing running. Children share their parent's
  // owner, so the owner test below catches them as well.
  if (owner.routines_ == 0) return;
  for (auto& entry : entries_)
    if (entry.handle && entry.owner == &owner) MarkStopped(entry);
  ReapStopped();
}

void RoutineScheduler::MarkStopped(Entry& entry) {
  // An entry neither stopped nor ended has a live owner: destroying one stops its routines first.
  if (entry.stopped) return;
  entry.stopped = true;
  --entry.owner->routines_;
}

void RoutineScheduler::ReapStopped() {
  // A routine that is executing right now is destroyed by Step once it suspends.
  for (auto& entry : entries_) {
    if (!entry.handle || !entry.stopped) continue;
    if (std::find(stack_.begin(), stack_.end(), entry.id) != stack_.end()) continue;
    Routine::Handle handle = entry.handle;
    entry.handle = nullptr;
    handle.destroy();
  }
}

// Answers false for a routine that was stopped but is still executing its last step.
bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  for (const auto& entry : entries_)
    if (entry.handle && entry.id == routine.id) return !entry.stopped;
  return false;
}

void RoutineScheduler::Resume(RoutineWait::Phase phase) {
  // Fixing the count keeps routines started during the pass out of it. Entries are indexed afresh
  // each time because a step may reallocate the vector.
  const std::size_t count = entries_.size();
  ++depth_;
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle || entries_[i].stopped || entries_[i].owner->destroyRequested()) continue;
    const RoutineWait& wait = entries_[i].handle.promise().wait;
    if (wait.phase != phase) continue;
    if (wait.ready && !wait.ready()) continue;
    Step(entries_[i]);
  }
  --depth_;
  // A nested pass must not erase, since outer passes and steps still hold indexes into the list.
  if (depth_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
}

void RoutineScheduler::Clear() {
  for (auto& entry : entries_)
    if (entry.handle) entry.handle.destroy();
  entries_.clear();
}

namespace Wait::Detail {

// The deadline is fixed here: at time 10 with 2.5 seconds, the wait is ready at the first check at
// or after 12.5. Zero or negative seconds are ready at the first check.
RoutineWait AfterScaledSeconds(float seconds) {
  const double due = Time::time() + static_cast<double>(seconds);
  return {RoutineWait::Phase::Frame, [due] { return Time::time() >= due; }};
}

RoutineWait AfterRealSeconds(float seconds) {
  const double due = Time::unscaledTime() + static_cast<double>(seconds);
  return {RoutineWait::Phase::Frame, [due] { return Time::unscaledTime() >= due; }};
}

// At frame 100 with 3 frames, the wait is ready from frame 103 on.
RoutineWait AfterFrames(int frames) {
  const std::int64_t due = Time::frameCount() + frames;
  return {RoutineWait::Phase::Frame, [due] { return Time::frameCount() >= due; }};
}

}  // namespace Wait::Detail

}  // namespace Engine
