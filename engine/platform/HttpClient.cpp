#include "engine/platform/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Background.h"

namespace Engine {

namespace {

struct SplitUrl {
  std::string origin;  // scheme://host[:port]
  std::string target;  // /path?query
};

bool Split(std::string_view url, SplitUrl& out) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return false;
  const std::size_t pathStart = url.find_first_of("/?", schemeEnd + 3);
  out.origin = std::string(url.substr(0, pathStart));
  if (out.origin.size() == schemeEnd + 3) return false;  // no host
  out.target = pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
  if (out.target.front() == '?') out.target.insert(out.target.begin(), '/');
  return true;
}

// Stops the client at the exchange's deadline or when the caller abandons it, whatever the server sends.
class Watchdog {
 public:
  enum class Verdict : std::uint8_t { InTime, Late, Abandoned };

  Watchdog(httplib::Client& client, std::chrono::steady_clock::duration budget,
           std::shared_ptr<const std::atomic<bool>> abandon)
      : deadline_(std::chrono::steady_clock::now() + budget),
        abandon_(std::move(abandon)),
        thread_([this, &client] { Watch(client); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() { (void)Finish(); }

  // Ends the watch (the exchange is over); answers whether it had to stop the client.
  Verdict Finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    woken_.notify_all();
    if (thread_.joinable()) thread_.join();
    return verdict_;
  }

 private:
  // A stop request is a flag the caller sets from anywhere, so it is looked at a few times a second.
  static constexpr std::chrono::milliseconds kAbandonCheck{20};

  // Once the verdict is in, the client is stopped on every check until the exchange is over: a stop
  // while the socket is still being opened has nothing to shut yet.
  void Watch(httplib::Client& client) {
    std::unique_lock lock(mutex_);
    while (!finished_) {
      if (verdict_ == Verdict::InTime && abandon_ && abandon_->load()) verdict_ = Verdict::Abandoned;
      if (verdict_ == Verdict::InTime && std::chrono::steady_clock::now() >= deadline_)
        verdict_ = Verdict::Late;
      if (verdict_ != Verdict::InTime) client.stop();  // shuts the socket: a blocked read returns at once
      const auto next = std::chrono::steady_clock::now() + kAbandonCheck;
      woken_.wait_until(lock, verdict_ == Verdict::InTime ? std::min(deadline_, next) : next);
    }
  }

  const std::chrono::steady_clock::time_point deadline_;
  const std::shared_ptr<const std::atomic<bool>> abandon_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool finished_ = false;
  Verdict verdict_ = Verdict::InTime;
  std::thread thread_;  // last: it starts once everything it reads is built
};

}  // namespace

HttpClient::Response HttpClient::Get(std::string_view url, const Options& options) {
  Response response;
  SplitUrl parts;
  if (!Split(url, parts)) {
    response.error = "not an http or https URL: " + std::string(url);
    return response;
  }
  try {
    httplib::Client client(parts.origin);
    client.set_connection_timeout(options.timeout);
    client.set_read_timeout(options.timeout);
    client.set_write_timeout(options.timeout);
    client.enable_server_certificate_verification(true);
    if (!options.caFile.empty()) client.set_ca_cert_path(options.caFile);
    bool tooLarge = false;
    const auto receive = [&](const char* data, std::size_t length) {
      if (response.body.size() + length > options.maxBodyBytes) {
        tooLarge = true;
        return false;
      }
      response.body.append(data, length);
      return true;
    };
    if (options.abandon && options.abandon->load()) {
      response.error = "abandoned";
      return response;
    }
    Watchdog watchdog(client, 2 * options.timeout, options.abandon);
    const httplib::Result result = client.Get(parts.target, receive);
    const Watchdog::Verdict verdict = watchdog.Finish();
    if (verdict == Watchdog::Verdict::Abandoned)
      response.error = "abandoned";
    else if (verdict == Watchdog::Verdict::Late)
      response.error = "no complete answer within " + std::to_string((2 * options.timeout).count()) + " ms";
    else if (tooLarge)
      response.error = "response body exceeds " + std::to_string(options.maxBodyBytes) + " bytes";
    else if (!result)
      response.error = httplib::to_string(result.error());
    else
      response.status = result->status;
  } catch (const std::exception& e) {
    response.error = e.what();
  }
  if (!response.received()) response.body.clear();
  return response;
}

void HttpClient::GetAsync(std::string url, Options options, std::function<void(Response)> done) {
  // A network call never runs on the main thread, not even where other background work runs inline: a
  // slow server would freeze the frame loop and the quit request with it.
  (void)Background::RunOnWorker<bool>(
      [url = std::move(url), options = std::move(options), done = std::move(done)] {
        done(Get(url, options));
        return true;
      });
}

}  // namespace Engine
