#pragma once
// Engine::HttpClient: one blocking HTTP or HTTPS GET.
//
// HTTPS always verifies the server's certificate chain and host name (against the system's trust store,
// or caFile when set). The whole exchange is bounded: a connect timeout, a read timeout, twice `timeout`
// for everything from the connect to the last byte (so a server that trickles a byte now and then cannot
// renew the read timeout for ever), and a body size limit past which the request is abandoned. Setting
// *abandon ends an exchange in flight within a few milliseconds (a connect in progress still runs to
// its own timeout). Get() never throws; a transport failure answers status 0 with error set. It blocks.
//
// GetAsync() never blocks: on the desktop it runs Get() on an engine worker thread, even where other
// background work runs inline, and calls `done` there; in the browser it is the page's fetch and `done`
// is called on the main thread in a later event. There the body limit holds as well (a larger body is
// refused when it has arrived), the timeout covers the whole exchange (twice `timeout`), the browser's
// own certificate checks apply, caFile and abandon are unused; the blocking Get() answers an error at
// once.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class HttpClient {
 public:
  struct Options {
    std::chrono::milliseconds timeout{5000};  // for connecting, and again for each read
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    std::string caFile;                                // PEM bundle to trust instead of the system store
    std::shared_ptr<const std::atomic<bool>> abandon;  // true: give the exchange up now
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
  static void GetAsync(std::string url, Options options, std::function<void(Response)> done);
};

}  // namespace Engine
