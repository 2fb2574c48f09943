#pragma once
// Engine::HttpClient: one blocking HTTP or HTTPS GET.
//
// HTTPS always verifies the server's certificate chain and host name (against the system's trust store,
// or caFile when set). The whole exchange is bounded: a connect timeout, a read timeout, and a body
// size limit past which the request is abandoned. Get() never throws; a transport failure answers
// status 0 with error set. It blocks, so the engine runs it on its worker thread.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class HttpClient {
 public:
  struct Options {
    std::chrono::milliseconds timeout{5000};  // for connecting, and again for each read
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    std::string caFile;  // PEM bundle to trust instead of the system store
  };

  struct Response {
    int status = 0;  // HTTP status; 0 when no response was received
    std::string body;
    std::string error;  // empty when a response (of any status) was received
    [[nodiscard]] bool received() const { return error.empty(); }
    [[nodiscard]] bool ok() const { return received() && status == 200; }
  };

  // url: "http://host[:port]/path?query" or "https://...".
  [[nodiscard]] static Response Get(std::string_view url, const Options& options);
  [[nodiscard]] static Response Get(std::string_view url) { return Get(url, Options{}); }
};

}  // namespace Engine
