#include "engine/platform/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/platform/SelfSignedCertificate.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// The routes the client tests ask for.
class LocalServer : public Testing::LoopbackServer {
 public:
  LocalServer() {
    server().Get("/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1709251200", "text/plain");
    });
    server().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("q"), "text/plain");
    });
    server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server().Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    // Started last, so that the routes are registered before the listening thread serves its first
    // request.
    Start();
  }
};

// A loopback socket that listens but never answers (optionally closed again, to refuse connections).
class SilentPort {
 public:
  SilentPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reads it
    // back. The kernel completes connections into the listen backlog without an accept call, so a
    // client connects and then waits for an answer.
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
  // Setting fd_ to -1 makes a second call do nothing. Without it the destructor, running after an
  // explicit Close, could close an unrelated descriptor that had been given the same number.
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
  // An error status is still a complete exchange: the 404 is received with its body, and only ok()
  // turns false.
  EXPECT_TRUE(missing.received());
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "not here");

  EXPECT_EQ(HttpClient::Get(server.Url("/echo?q=streak")).body, "streak");
}

TEST(HttpClient, ABodyOverTheLimitIsAnError) {
  LocalServer server;
  HttpClient::Options options;
  // The route sends 64 * 1024 = 65536 bytes, far over this limit. The body is discarded whole
  // rather than cut to 1000 bytes.
  options.maxBodyBytes = 1000;
  const auto response = HttpClient::Get(server.Url("/large"), options);
  EXPECT_FALSE(response.received());
  EXPECT_THAT(response.error, HasSubstr("exceeds 1000 bytes"));
  EXPECT_TRUE(response.body.empty());
}

TEST(HttpClient, SilentAndTricklingServersAreCutOff) {
  SilentPort silent;
  Testing::LoopbackServer trickling;  // every read is in time, the answer never ends
  trickling.Trickle("/slow", 50ms);
  trickling.Start();
  // The two servers run into different limits. The silent one sends nothing, so the 300 ms timeout
  // ends the wait. The trickling one sends a byte about every 50 ms and never stays quiet that
  // long, so a limit on the whole exchange, 600 ms here, has to end it. The lower bounds sit 50 ms
  // under those limits to allow for timer slack.
  const struct {
    std::string url;
    std::chrono::milliseconds atLeast;
    const char* error;
  } cases[] = {{silent.Url(), 250ms, ""}, {trickling.Url("/slow"), 550ms, "within 600 ms"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    HttpClient::Options options;
    options.timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const auto response = HttpClient::Get(c.url, options);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.received());
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr(c.error));
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
    EXPECT_GE(elapsed, c.atLeast);
    EXPECT_LT(elapsed, 3s);
  }
}

TEST(HttpClient, AnAbandonedExchangeEndsAtOnce) {
  Testing::LoopbackServer server;
  server.Trickle("/slow", 50ms);
  server.Start();
  // The flag is shared by the options and this test, and atomic because one thread sets it while
  // the other is inside Get.
  auto abandon = std::make_shared<std::atomic<bool>>(false);
  HttpClient::Options options;
  options.abandon = abandon;
  HttpClient::Response response;
  // The caller thread writes response, and this thread reads it only after join, so it needs no
  // lock.
  std::thread caller([&] { response = HttpClient::Get(server.Url("/slow"), options); });
  // Long enough for the exchange to be under way, with a few bytes already trickled, when the flag
  // is set.
  std::this_thread::sleep_for(200ms);
  const auto asked = std::chrono::steady_clock::now();
  abandon->store(true);
  caller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s) << "the 5 s timeouts did not run out";
  EXPECT_EQ(response.error, "abandoned");
  // Abandoned before it starts, a request does not reach the server.
  EXPECT_EQ(HttpClient::Get(server.Url("/slow"), options).error, "abandoned");
}

TEST(HttpClient, RefusedConnectionsAndBadUrlsAreErrors) {
  SilentPort closed;
  // The URL is taken while the socket is open. Closing it leaves a port with no listener, so
  // connecting to it is refused.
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

// HTTPS: an unknown issuer is refused, a given CA bundle is trusted.
TEST(HttpClientTls, CertificatesAreVerified) {
  // Declared before the certificate and the server, so the folder is removed only after both are
  // destroyed.
  Testing::TempFolder temp;
  const Testing::SelfSignedCertificate certificate(temp.path());
  Testing::LoopbackServer server(
      std::make_unique<httplib::SSLServer>(certificate.cert().c_str(), certificate.key().c_str()), "https");
  server.server().Get("/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("1709251200", "text/plain");
  });
  server.Start();

  // With default options the certificate's issuer is unknown, so the TLS handshake fails before
  // any HTTP status exists and status stays 0.
  const auto untrusted = HttpClient::Get(server.Url("/timestamp.php"));
  EXPECT_FALSE(untrusted.received()) << "a certificate no trusted CA signed must be refused";
  EXPECT_EQ(untrusted.status, 0);

  HttpClient::Options options;
  // A self-signed certificate is its own issuer, so naming it as the CA file is enough to complete
  // the chain.
  options.caFile = certificate.cert();
  const auto trusted = HttpClient::Get(server.Url("/timestamp.php"), options);
  EXPECT_TRUE(trusted.ok()) << trusted.error;
  EXPECT_EQ(trusted.body, "1709251200");
}

}  // namespace
}  // namespace Engine
