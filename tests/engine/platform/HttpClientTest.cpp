#include "engine/platform/HttpClient.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// cpp-httplib's server on an ephemeral loopback port, for the length of a test.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1709251200", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("q"), "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer() {
    server_.stop();
    thread_.join();
  }
  [[nodiscard]] std::string Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A loopback socket that listens but never answers (optionally closed again, to refuse connections).
class SilentPort {
 public:
  SilentPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  ~SilentPort() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  [[nodiscard]] std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/timestamp.php";
  }

 private:
  int fd_;
  int port_ = 0;
};

TEST(HttpClient, GetsStatusAndBody) {
  LocalServer server;
  const auto ok = HttpClient::Get(server.Url("/timestamp.php"));
  EXPECT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "1709251200");

  const auto missing = HttpClient::Get(server.Url("/missing"));
  EXPECT_TRUE(missing.received());
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "not here");

  EXPECT_EQ(HttpClient::Get(server.Url("/echo?q=streak")).body, "streak");
}

TEST(HttpClient, ABodyOverTheLimitIsAnError) {
  LocalServer server;
  HttpClient::Options options;
  options.maxBodyBytes = 1000;
  const auto response = HttpClient::Get(server.Url("/large"), options);
  EXPECT_FALSE(response.received());
  EXPECT_THAT(response.error, HasSubstr("exceeds 1000 bytes"));
  EXPECT_TRUE(response.body.empty());
}

TEST(HttpClient, ASilentServerTimesOut) {
  SilentPort silent;
  HttpClient::Options options;
  options.timeout = 300ms;
  const auto start = std::chrono::steady_clock::now();
  const auto response = HttpClient::Get(silent.Url(), options);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(response.received());
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
  EXPECT_GE(elapsed, 250ms);
  EXPECT_LT(elapsed, 5s);
}

TEST(HttpClient, RefusedConnectionsAndBadUrlsAreErrors) {
  SilentPort closed;
  const std::string refusedUrl = closed.Url();
  closed.Close();
  EXPECT_FALSE(HttpClient::Get(refusedUrl).received());
  for (const char* url : {"ftp://127.0.0.1/x", "http://", "127.0.0.1/timestamp.php", ""}) {
    SCOPED_TRACE(url);
    const auto response = HttpClient::Get(url);
    EXPECT_FALSE(response.received());
    EXPECT_THAT(response.error, HasSubstr("not an http or https URL"));
  }
}

}  // namespace
}  // namespace Engine
