#include "engine/core/Background.h"

#include <mutex>
#include <vector>

namespace Engine {

namespace {
std::mutex workersMutex;
bool workRunsInline = false;
std::vector<std::thread>& Workers() {
  static std::vector<std::thread> workers;
  return workers;
}
}  // namespace

void Detail::KeepWorker(std::thread worker) {
  std::lock_guard lock(workersMutex);
  Workers().push_back(std::move(worker));
}

void Background::JoinAll() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(workersMutex);
    workers.swap(Workers());
  }
  for (auto& worker : workers)
    if (worker.joinable()) worker.join();
}

void Background::setRunInline(bool value) {
  workRunsInline = value;
}

bool Background::runInline() {
  return workRunsInline;
}

bool Background::threadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

}  // namespace Engine
