/*
 * Keeps the worker threads started under the current engine context and joins them on request or
 * when the context goes. A finished worker stays in the list until then.
 */
#include "engine/core/Background.h"

#include <mutex>
#include <vector>

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
// The engine context's part; a context that goes waits for the work it started.
struct Workers {
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() { Join(); }
  void Join() {
    // Swapped out under the lock but joined after its release, so a running worker that starts
    // another is not blocked on the mutex. A thread added after the swap waits for the next Join.
    std::vector<std::thread> finishing;
    {
      std::lock_guard lock(mutex);
      finishing.swap(threads);
    }
    for (auto& worker : finishing)
      if (worker.joinable()) worker.join();
  }
  std::mutex mutex;
  std::vector<std::thread> threads;
  bool runInline = false;
};

const EngineContext::Registration<Workers> registration{EngineContext::Part::Background};

Workers& Get() {
  return EngineContext::Get<Workers>(EngineContext::Part::Background);
}
}  // namespace

void Detail::KeepWorker(std::thread worker) {
  Workers& workers = Get();
  std::lock_guard lock(workers.mutex);
  workers.threads.push_back(std::move(worker));
}

void Background::JoinAll() {
  Get().Join();
}

void Background::setRunInline(bool value) {
  Get().runInline = value;
}

bool Background::runInline() {
  return Get().runInline;
}

bool Background::threadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

}  // namespace Engine
