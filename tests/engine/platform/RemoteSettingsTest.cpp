/*
 * Checks how RemoteSettings gets its records from a source, a URL or a file path, and falls back
 * to a cached copy in a DataFolder. A document is validated in full before it is used or cached,
 * so a bad answer leaves the last good cache in place. Load returns the Origin that supplied the
 * records: Source, Cache or None. LoadAsync gives the same answer through a Task, with the fetch
 * done on a worker thread. Tests of the fallback create a second RemoteSettings on the same
 * folder, as a later start of the game would.
 */
#include "engine/platform/RemoteSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Background.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::LogCapture;
using Testing::TempFolder;
using json = nlohmann::json;

// Holds one record of each accepted form: GameConfig is a string containing escaped JSON,
// ShopConfig a plain object.
constexpr std::string_view kDocument = R"({"GameConfig": "{\"gameOverDelay\": 3.5, \"playerMaxLevel\": 5}",)"
                                       R"( "ShopConfig": {"weaponCosts": [10, 20]}})";

// Serves whatever document (and status) the test sets; set them only between requests.
class SettingsServer : public Testing::LoopbackServer {
 public:
  SettingsServer() {
    // The handler reads status and document when a request arrives, so changing them changes the
    // next answer without registering the route again.
    server().Get("/settings", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(document, "application/json");
    });
    Start();
  }
  [[nodiscard]] std::string url() const { return Url("/settings"); }

  std::string document{kDocument};
  int status = 200;
};

class RemoteSettingsTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // The cache lives in a subfolder, apart from the source files that tests write into temp.
  DataFolder folder{temp.path() / "data"};
};

TEST_F(RemoteSettingsTest, RecordsMayBeJsonStringsOrObjects) {
  std::string error;
  const auto records = RemoteSettings::ParseDocument(kDocument, &error);
  ASSERT_TRUE(records.has_value()) << error;
  EXPECT_EQ(records->at("GameConfig"), json::parse(R"({"gameOverDelay": 3.5, "playerMaxLevel": 5})"));
  EXPECT_EQ(records->at("ShopConfig"), json::parse(R"({"weaponCosts": [10, 20]})"));
}

TEST_F(RemoteSettingsTest, MalformedDocumentsAreRejected) {
  // Errors inside a record name its key. The last two cases test the limits: 40 nested arrays
  // inside the outer object, and a string of the maximum size whose surrounding syntax pushes the
  // document 9 bytes over.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"[]", "top level is not an object"},
      {R"({"GameConfig": 3})", "'GameConfig' is neither a JSON string nor an object"},
      {R"({"GameConfig": "{not json"})", "'GameConfig': [json.exception.parse_error"},
      {R"({"GameConfig": "[1, 2]"})", "'GameConfig' does not hold a JSON object"},
      {R"({"GameConfig": "{\"a\": 1}",)", "parse_error"},
      {"{\"a\":" + std::string(40, '[') + std::string(40, ']') + "}", "nested deeper than"},
      {"{\"a\": \"" + std::string(RemoteSettings::kMaxDocumentBytes, 'x') + "\"}", "more than"},
  };
  for (const auto& c : cases) {
    // Only the start of the text goes into the trace, because the last case is as long as the size
    // limit.
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    EXPECT_FALSE(RemoteSettings::ParseDocument(c.text, &error).has_value());
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

TEST_F(RemoteSettingsTest, AGoodSourceIsUsedAndCached) {
  temp.Write("settings.json", std::string(kDocument));
  RemoteSettings settings(folder);
  EXPECT_EQ(settings.Load((temp.path() / "settings.json").string()), RemoteSettings::Origin::Source);
  // Compared as parsed JSON, so spacing and key order in the returned text do not matter.
  EXPECT_EQ(json::parse(*settings.GetString("GameConfig")),
            json::parse(R"({"gameOverDelay":3.5,"playerMaxLevel":5})"));
  EXPECT_FALSE(settings.GetString("BotsConfig").has_value()) << "a key the service does not hold";
  // The cache holds the document exactly as received, not a rewritten form of it.
  EXPECT_EQ(folder.Read(std::string(RemoteSettings::kDefaultCacheName)), kDocument);
}

TEST_F(RemoteSettingsTest, AnOfflineStartUsesTheCache) {
  SettingsServer server;
  RemoteSettings settings(folder);
  // This load fills the cache that the two later instances fall back to.
  ASSERT_EQ(settings.Load(server.url()), RemoteSettings::Origin::Source);

  server.status = 500;
  LogCapture log;
  RemoteSettings offline(folder);
  EXPECT_EQ(offline.Load(server.url()), RemoteSettings::Origin::Cache);
  EXPECT_TRUE(offline.HasKey("ShopConfig"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("status 500"));

  // A malformed answer neither wins nor replaces the cache.
  server.status = 200;
  // The outer document is valid and only the JSON inside the GameConfig string is broken, so the
  // record has to be parsed too before the answer may replace the cache.
  server.document = R"({"GameConfig": "{\"gameOverDelay\": oops}"})";
  RemoteSettings broken(folder);
  EXPECT_EQ(broken.Load(server.url()), RemoteSettings::Origin::Cache);
  EXPECT_EQ(folder.Read(std::string(RemoteSettings::kDefaultCacheName)), kDocument);
  EXPECT_EQ(log.lines().size(), 2u);
}

// The answer of a task finished on a worker, or None after five seconds (the test then fails on it).
RemoteSettings::Origin Await(const Task<RemoteSettings::Origin>& task) {
  // Polls with a deadline, so a task that never finishes fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!task.isDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Background::JoinAll();
  return task.isDone() ? task.result() : RemoteSettings::Origin::None;
}

TEST_F(RemoteSettingsTest, LoadAsyncAnswersLikeLoadWithoutBlocking) {
  SettingsServer server;
  RemoteSettings settings(folder);
  EXPECT_EQ(Await(settings.LoadAsync(server.url())), RemoteSettings::Origin::Source);
  EXPECT_TRUE(settings.HasKey("ShopConfig"));

  // A failing source falls back to the cache the first load wrote, as Load does.
  server.status = 404;
  LogCapture log;
  RemoteSettings offline(folder);
  EXPECT_EQ(Await(offline.LoadAsync(server.url())), RemoteSettings::Origin::Cache);
  EXPECT_TRUE(offline.HasKey("GameConfig"));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("status 404")));
}

TEST_F(RemoteSettingsTest, ASlowServerNeverBlocksTheCallerAndQuittingAbandonsTheFetch) {
  Testing::LoopbackServer server;
  server.Trickle("/slow", std::chrono::milliseconds(50));
  server.Start();
  // Even where other background work runs inline (headless runs), the network is reached from a worker.
  Background::setRunInline(true);
  const auto start = std::chrono::steady_clock::now();
  // Held in an optional so that the test can destroy the object while its fetch is still running.
  std::optional<RemoteSettings> settings(std::in_place, folder);
  const auto task = settings->LoadAsync(server.Url("/slow"));
  // Put back at once, since the setting is global and would otherwise carry over into later tests.
  Background::setRunInline(false);
  EXPECT_FALSE(task.isDone());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Destroying the settings has to abandon the fetch. JoinAll then waits for the worker to end, so
  // the time measured below includes any delay in giving up, and the checks on the task and the
  // cache run after the worker is finished.
  settings.reset();  // the game quits while the server is still trickling
  Background::JoinAll();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3))
      << "quitting waited for the fetch's 5 s timeouts";
  EXPECT_FALSE(task.isDone()) << "an abandoned answer is dropped";
  EXPECT_FALSE(folder.Exists(std::string(RemoteSettings::kDefaultCacheName)));
}

TEST_F(RemoteSettingsTest, NoSourceAndNoCacheMeansNoSettings) {
  RemoteSettings settings(folder);
  EXPECT_EQ(settings.Load(""), RemoteSettings::Origin::None);
  EXPECT_TRUE(settings.records().empty());
  // Capture starts after the first load, so the single line expected below belongs to the absent
  // file alone.
  LogCapture log;
  EXPECT_EQ(settings.Load((temp.path() / "absent.json").string()), RemoteSettings::Origin::None);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(settings.GetRecord("GameConfig"));
}

TEST_F(RemoteSettingsTest, ACorruptCacheIsKeptAsideAndIgnored) {
  // Writes a broken document straight into the cache file, as no successful load would. Loading
  // has to move it to the .corrupt name, leaving no cache under the usual one.
  ASSERT_TRUE(folder.ReplaceAtomically(std::string(RemoteSettings::kDefaultCacheName), "{truncated"));
  LogCapture log;
  RemoteSettings settings(folder);
  EXPECT_EQ(settings.Load(""), RemoteSettings::Origin::None);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(folder.Exists(std::string(RemoteSettings::kDefaultCacheName) + ".corrupt"));
  EXPECT_FALSE(folder.Exists(std::string(RemoteSettings::kDefaultCacheName)));
}

TEST(RemoteSettingsOverwrite, OnlyNamedFieldsOfTheRecordChange) {
  // The fields exercise each rule. An array is replaced whole, so three weapon costs become one.
  // Nested objects merge field by field: limits.max goes from 9 to 12 while limits.min stays 1,
  // because a string cannot replace a number. Whole and fractional numbers count as one kind, so
  // delay 2.0 becomes 3. Null does not replace the name.
  json shop = json::parse(R"({"crateCosts": [100, 250], "weaponCosts": [5, 6, 7],
                              "limits": {"min": 1, "max": 9}, "enabled": true, "delay": 2.0, "name": "shop"})");
  const json fields = json::parse(R"({"weaponCosts": [50], "limits": {"max": 12, "min": "one", "step": 2},
                                      "enabled": "yes", "delay": 3, "unknownField": 1, "name": null})");
  std::vector<std::string> unknown;
  const auto skipped = RemoteSettings::OverwriteFields(shop, fields, &unknown);
  // Nested fields are reported by dotted path. The order is alphabetical because the JSON library
  // keeps object keys sorted.
  EXPECT_THAT(skipped, ElementsAre("enabled", "limits.min", "name"));
  EXPECT_THAT(unknown, ElementsAre("limits.step", "unknownField"));
  EXPECT_EQ(shop, json::parse(R"({"crateCosts": [100, 250], "weaponCosts": [50],
                                  "limits": {"min": 1, "max": 12}, "enabled": true, "delay": 3, "name": "shop"})"));
}

}  // namespace
}  // namespace Engine
