#pragma once
// A cpp-httplib server on an ephemeral 127.0.0.1 port for HTTP tests: add routes through server(),
// then Start(); the destructor stops it. Nothing ever leaves the machine.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace Engine::Testing {

class LoopbackServer {
 public:
  // An SSLServer makes the URLs https.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                          std::string scheme = "http")
      : server_(std::move(server)), scheme_(std::move(scheme)) {}
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    stopping_ = true;
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }

  [[nodiscard]] httplib::Server& server() { return *server_; }
  // A route that answers 200 and then one body byte per `interval`, until the client goes away: each
  // read succeeds in time, the answer never ends.
  void Trickle(const std::string& path, std::chrono::milliseconds interval) {
    server_->Get(path, [this, interval](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json",
                                       [this, interval](std::size_t, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(interval);
                                         return !stopping_ && sink.write("{", 1);
                                       });
    });
  }
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only works on a running server, so the destructor must not race the start.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  [[nodiscard]] std::string Url(const std::string& target) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + target;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace Engine::Testing
