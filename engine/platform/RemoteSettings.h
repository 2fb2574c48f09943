#pragma once
// Engine::RemoteSettings: tuning records fetched at start-up, kept for offline starts.
//
// The document is a JSON object whose values are records, either as a JSON string holding a JSON object
// ("GameConfig": "{\"gameOverDelay\": 3}") or as an object directly. It comes from a source that is an
// http(s) URL or a local file path. Every good document is cached in the data folder; when the source
// fails (no network, a status other than 200, a malformed document) the cache is used; with neither,
// there are no settings and every lookup answers nullopt. A rejected document costs one log line and
// never replaces the cache.
//
// A load in flight belongs to the settings: destroying them (the game quitting during a slow fetch)
// abandons it at once, and its answer is dropped.
//
// OverwriteFields() applies a record onto an existing one the way the game's config wants it: only the
// fields the existing record has are written, nested objects are overwritten field by field, and a value
// of another JSON kind than the existing field is skipped (and named in the answer) rather than applied.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Background.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"

namespace Engine {

class RemoteSettings {
 public:
  enum class Origin : std::uint8_t { None, Source, Cache };
  using Records = std::map<std::string, nlohmann::json, std::less<>>;

  static constexpr std::string_view kDefaultCacheName = "remote-settings.json";
  static constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

  explicit RemoteSettings(const DataFolder& folder, std::string cacheName = std::string(kDefaultCacheName));
  RemoteSettings(const RemoteSettings&) = delete;
  RemoteSettings& operator=(const RemoteSettings&) = delete;
  ~RemoteSettings();

  // source: "http://...", "https://...", a file path, or empty for none. Replaces the records.
  Origin Load(std::string_view source, const HttpClient::Options& http = {});
  // Load without blocking the caller: a URL goes through HttpClient::GetAsync (a worker on the desktop,
  // the page's fetch in the browser) and the task completes once the records are replaced; other
  // sources load at once. The settings must outlive the task.
  [[nodiscard]] Task<Origin> LoadAsync(std::string source, const HttpClient::Options& http = {});

  [[nodiscard]] Origin origin() const { return origin_; }
  [[nodiscard]] bool HasKey(std::string_view key) const { return records_.find(key) != records_.end(); }
  // The record as JSON text, as the service hands it out.
  [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
  [[nodiscard]] const nlohmann::json* GetRecord(std::string_view key) const;
  [[nodiscard]] const Records& records() const { return records_; }

  // The document format on its own, for Load() and the fuzzer.
  [[nodiscard]] static std::optional<Records> ParseDocument(std::string_view text, std::string* error);
  // Writes fields onto record; answers the dotted paths of the fields skipped for a kind mismatch.
  // Fields the record does not have are ignored, their dotted paths added to *unknown when given.
  static std::vector<std::string> OverwriteFields(nlohmann::json& record, const nlohmann::json& fields,
                                                  std::vector<std::string>* unknown = nullptr);

 private:
  [[nodiscard]] std::optional<std::string> Fetch(std::string_view source, const HttpClient::Options& http,
                                                 std::string* error) const;
  [[nodiscard]] bool LoadCache();
  // Replaces the records from a fetched document (or its failure, in error), else from the cache.
  Origin Accept(std::string_view source, const std::optional<std::string>& text, std::string error);
  [[nodiscard]] static HttpClient::Options Bounded(HttpClient::Options http);
  [[nodiscard]] static std::optional<std::string> BodyOf(HttpClient::Response response, std::string* error);

  // Shared with the worker of a LoadAsync: the answer is applied under the lock, unless abandoned.
  struct PendingLoad {
    std::mutex mutex;
    std::shared_ptr<std::atomic<bool>> abandoned = std::make_shared<std::atomic<bool>>(false);
  };

  const DataFolder& folder_;
  std::shared_ptr<PendingLoad> pending_ = std::make_shared<PendingLoad>();
  std::string cacheName_;
  Records records_;
  Origin origin_ = Origin::None;
};

}  // namespace Engine
