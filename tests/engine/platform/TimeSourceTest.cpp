/*
 * Checks how a time is read as an unsigned 32-bit count of seconds, from the body of an HTTPS
 * reply or from the device clock. Parsing and URL building are tested alone first. The rest goes
 * through Read, which hands back a task: the device clock and a refused endpoint finish it at
 * once, while a real exchange finishes it later and is waited for with Await. In these tests a
 * failure shows up as an empty reading, not as another time.
 */
#include "engine/platform/TimeSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/UtcClock.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/platform/SelfSignedCertificate.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// The reading of a task, waited for on this thread (the desktop's GetAsync answers on a worker).
TimeSource::Reading Await(const Task<TimeSource::Reading>& task) {
  // The steady clock keeps this limit right even if the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!task.isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
  // and the function goes on.
  EXPECT_TRUE(task.isDone()) << "no reading within 20 s";
  // A timeout returns the same empty value as a refused reading, so only the check above tells the
  // two apart. The result is not touched until the task is done.
  return task.isDone() ? task.result() : std::nullopt;
}

// Leading zeros are allowed at any length shown here, so the limit is on the value and not on the
// digit count: 21 characters ending in 4294967295 pass, while 4294967296, one past the largest
// 32-bit value, is refused instead of wrapping to 0. Signs, spaces, a final line feed and letters
// refuse the whole body.
TEST(TimeSource, OnlyAPlainDecimal32BitBodyIsATime) {
  const struct {
    const char* body;
    TimeSource::Reading reading;
  } cases[] = {
      {"1709251200", 1709251200u},
      {"0", 0u},
      {"4294967295", 4294967295u},
      {"0000000007", 7u},
      {"01709251200", 1709251200u},
      {"000000000004294967295", 4294967295u},
      {"000000000004294967296", {}},
      {"4294967296", {}},
      {"99999999999", {}},
      {"", {}},
      {"-1", {}},
      {"+1709251200", {}},
      {" 1709251200", {}},
      {"1709251200\n", {}},
      {"1709251200.5", {}},
      {"17092512OO", {}},
      {"0x65e11a00", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(TimeSource::ParseTimestamp(c.body), c.reading);
  }
}

// The path is added once: a trailing slash is not doubled, and an endpoint already ending in
// timestamp.php stays as it is. An https URL without a host is refused with the same error as
// another scheme.
TEST(TimeSource, TheTimestampPathGoesOnAnHttpsEndpointOnly) {
  const struct {
    const char* endpoint;
    const char* url;  // nullptr: refused
  } cases[] = {
      {"https://time.example", "https://time.example/timestamp.php"},
      {"https://127.0.0.1:8443/", "https://127.0.0.1:8443/timestamp.php"},
      {"https://time.example/quillmoor/", "https://time.example/quillmoor/timestamp.php"},
      {"https://time.example/timestamp.php", "https://time.example/timestamp.php"},
      {"http://time.example", nullptr},
      {"ftp://time.example", nullptr},
      {"https://", nullptr},
      {"https:///timestamp.php", nullptr},
      {"time.example", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endpoint);
    std::string error;
    const auto url = TimeSource::TimestampUrl(c.endpoint, &error);
    if (c.url) {
      EXPECT_EQ(url, c.url);
    } else {
      EXPECT_FALSE(url);
      EXPECT_EQ(error, "not an https URL");
    }
  }
}

TEST(TimeSource, WithoutAnEndpointTheDeviceClockAnswersAtOnceWithin32Bits) {
  UtcClock clock;
  const TimeSource source("", clock);
  EXPECT_EQ(source.kind(), TimeSource::Kind::DeviceClock);
  const struct {
    std::int64_t now;
    TimeSource::Reading reading;
  } cases[] = {{1709251200, 1709251200u}, {0, 0u}, {-1, {}}, {std::int64_t{1} << 32, {}}};
  // The clock changes after the source was built, so each Read has to ask it afresh. A time of
  // 2^32 must come back empty, since a plain cast to 32 bits would turn it into 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    clock.setFakeNow(c.now);
    const auto task = source.Read();
    // No waiting here: this kind of source has to finish the task before Read returns.
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), c.reading);
  }
}

// An HTTPS time service on the loopback, its certificate signed by a test CA of its own.
class TimeServer {
 public:
  // The certificate files are written before the server is built from their paths, and the routes
  // are all registered before Start.
  TimeServer()
      : certificate_(temp_.path()),
        server_(std::make_unique<httplib::SSLServer>(certificate_.cert().c_str(), certificate_.key().c_str()),
                "https") {
    server_.server().Get("/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1709251200", "text/plain");
    });
    // The first reply carries a valid time under status 500, so only the status can be the reason
    // to refuse it.
    const struct {
      const char* prefix;
      int status;
      const char* body;
    } replies[] = {{"/error", 500, "1709251200"},
                   {"/clock", 200, "2024-03-01T00:00:00Z"},
                   {"/huge", 200, "4294967296"},
                   {"/empty", 200, ""}};
    for (const auto& reply : replies) {
      server_.server().Get(std::string(reply.prefix) + "/timestamp.php",
                           [reply](const httplib::Request&, httplib::Response& res) {
                             // The handler holds its own copy of the reply, because the array is
                             // gone once the constructor returns and requests come later.
                             res.status = reply.status;
                             res.set_content(reply.body, "text/plain");
                           });
    }
    server_.server().Get("/slow/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
      // Longer than the 400 ms limit used by the timeout case, so that client gives up before the
      // body is sent.
      std::this_thread::sleep_for(1500ms);
      res.set_content("1709251200", "text/plain");
    });
    server_.Start();
  }
  [[nodiscard]] std::string Endpoint(const std::string& prefix = "") const { return server_.Url(prefix); }
  [[nodiscard]] HttpClient::Options TrustingItsCa() const {
    HttpClient::Options options;
    options.caFile = certificate_.cert();
    return options;
  }

 private:
  // Members are built in this order and destroyed in reverse: the certificate needs the folder,
  // and the server needs the certificate files. Reordering them would break the constructor.
  Testing::TempFolder temp_;
  Testing::SelfSignedCertificate certificate_;
  Testing::LoopbackServer server_;
};

// The first two rows ask the same URL and differ only in the trusted CA, so the empty reading of
// the second comes from certificate verification.
TEST(TimeSourceTls, AVerifiedServerGivesTheTimeAndNothingElseCounts) {
  const TimeServer server;
  const UtcClock clock;
  HttpClient::Options quick = server.TrustingItsCa();
  quick.timeout = 400ms;
  const struct {
    const char* what;
    std::string endpoint;
    HttpClient::Options http;
    TimeSource::Reading reading;
  } cases[] = {
      {"trusted", server.Endpoint(), server.TrustingItsCa(), 1709251200u},
      {"certificate of an unknown CA", server.Endpoint(), {}, {}},
      {"status 500", server.Endpoint("/error"), server.TrustingItsCa(), {}},
      {"not digits", server.Endpoint("/clock"), server.TrustingItsCa(), {}},
      {"beyond 32 bits", server.Endpoint("/huge"), server.TrustingItsCa(), {}},
      {"empty body", server.Endpoint("/empty"), server.TrustingItsCa(), {}},
      {"no answer in time", server.Endpoint("/slow"), quick, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TimeSource source(c.endpoint, clock, c.http);
    // Makes sure an empty reading below comes from the exchange and not from an endpoint refused
    // beforehand.
    ASSERT_EQ(source.kind(), TimeSource::Kind::Endpoint);
    EXPECT_EQ(Await(source.Read()), c.reading);
  }
}

TEST(TimeSourceTls, AClearTextEndpointIsNeverAsked) {
  Testing::LoopbackServer plain;
  // Atomic because the handler runs on a server thread while the test reads the flag on its own.
  std::atomic<bool> asked{false};
  plain.server().Get("/timestamp.php", [&asked](const httplib::Request&, httplib::Response& res) {
    asked = true;
    res.set_content("1709251200", "text/plain");
  });
  plain.Start();
  UtcClock clock;
  // The fake time is itself a valid reading, so a fallback to the device clock would show up as
  // 1709251200 instead of an empty result.
  clock.setFakeNow(1709251200);
  const TimeSource source(plain.Url(""), clock);
  EXPECT_EQ(source.kind(), TimeSource::Kind::Unusable);
  const auto task = source.Read();
  ASSERT_TRUE(task.isDone());
  EXPECT_EQ(task.result(), std::nullopt) << "not even the device clock stands in for a refused endpoint";
  EXPECT_FALSE(asked);
}

TEST(TimeSourceTls, AReadingOutlivesItsSource) {
  const TimeServer server;
  const UtcClock clock;
  // Declared outside the inner block so that the task survives the source, which is destroyed
  // while the server is still sleeping over its answer. The task must still finish, or Await would
  // report a timeout.
  Task<TimeSource::Reading> task;
  {
    const TimeSource source(server.Endpoint("/slow"), clock, server.TrustingItsCa());
    task = source.Read();
  }
  EXPECT_EQ(Await(task), std::nullopt) << "the exchange was abandoned with its source";
}

}  // namespace
}  // namespace Engine
