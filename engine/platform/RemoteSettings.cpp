/*
 * Loads a JSON document of named records from a URL or local file and falls back to the last good
 * copy in the data folder. Load() and LoadAsync() differ only in how the text arrives: both end in
 * Accept(), which replaces the records, writes the cache on success and reads it on failure.
 * ParseDocument() judges fetched and cached text by the same rules. An asynchronous answer and the
 * destructor share a PendingLoad, whose mutex and flag decide whether the answer may still touch
 * the settings.
 */
#include "engine/platform/RemoteSettings.h"

#include <fstream>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/platform/JsonReader.h"

namespace Engine {

namespace {

// Applied to the outer document and again to each record stored as a string, so an embedded record
// gets its own depth count.
constexpr JsonReader::Limits kLimits{.maxBytes = RemoteSettings::kMaxDocumentBytes, .maxDepth = 16};

bool IsUrl(std::string_view source) {
  return source.starts_with("http://") || source.starts_with("https://");
}

// Numbers of any representation stand for one another (an int field may be written 3 or 3.0).
bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
  // The JSON library gives integers, unsigned integers and floats separate types, so comparing
  // type() alone would refuse 3.0 for a field holding 3.
  if (a.is_number() && b.is_number()) return true;
  return a.type() == b.type();
}

// Recursive merge; prefix carries the dotted path so far. Writing {"a":{"b":1}} onto
// {"a":{"b":2,"c":3}} gives {"a":{"b":1,"c":3}}, and a mismatch on b would be reported as "a.b".
void Overwrite(nlohmann::json& record, const nlohmann::json& fields, const std::string& prefix,
               std::vector<std::string>& skipped, std::vector<std::string>* unknown) {
  for (const auto& [name, value] : fields.items()) {
    const auto target = record.find(name);
    if (target == record.end()) {
      if (unknown) unknown->push_back(prefix + name);
      continue;
    }
    // A mismatch on an object field reports that field alone; its children are not visited.
    if (!SameKind(*target, value)) {
      skipped.push_back(prefix + name);
      continue;
    }
    // Only objects merge. An array is replaced whole, whatever kinds its elements have.
    if (value.is_object())
      Overwrite(*target, value, prefix + name + ".", skipped, unknown);
    else
      *target = value;
  }
}

std::optional<std::string> ReadLocalFile(std::string_view path, std::string* error) {
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) {
    if (error) *error = "cannot open " + std::string(path);
    return std::nullopt;
  }
  std::string text(RemoteSettings::kMaxDocumentBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early and sets the stream's fail state, so the byte count, not
  // the state, tells how much arrived.
  text.resize(static_cast<std::size_t>(in.gcount()));
  // One byte over the bound is enough for the parser to reject the size.
  return text;
}

}  // namespace

RemoteSettings::RemoteSettings(const DataFolder& folder, std::string cacheName)
    : folder_(folder), cacheName_(std::move(cacheName)) {}

RemoteSettings::~RemoteSettings() {
  // Waits only for an answer being applied right now; a fetch still waiting for the server gives up.
  std::lock_guard lock(pending_->mutex);
  // Set under the lock, so a callback has either finished applying its answer or will see the flag
  // and leave the members alone. The same flag is handed to the HTTP client as its abandon signal.
  pending_->abandoned->store(true);
}

// All or nothing: one bad value rejects the whole document, so callers never receive part of the
// records.
std::optional<RemoteSettings::Records> RemoteSettings::ParseDocument(std::string_view text,
                                                                     std::string* error) {
  const auto document = JsonReader::Parse(text, kLimits, error);
  if (!document) return std::nullopt;
  auto fail = [error](std::string message) -> std::optional<Records> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (!document->is_object()) return fail("the top level is not an object");
  Records records;
  for (const auto& [key, value] : document->items()) {
    if (value.is_object()) {
      records.emplace(key, value);
      continue;
    }
    if (!value.is_string()) return fail("key '" + key + "' is neither a JSON string nor an object");
    std::string recordError;
    // The string's content is parsed as a document of its own. Its error goes to a separate string
    // so that the key can be put in front of it.
    auto record = JsonReader::Parse(value.get_ref<const std::string&>(), kLimits, &recordError);
    if (!record) return fail("key '" + key + "': " + recordError);
    // Valid JSON is not enough here: a string holding "[1]" parses but is refused.
    if (!record->is_object()) return fail("key '" + key + "' does not hold a JSON object");
    records.emplace(key, std::move(*record));
  }
  return records;
}

std::optional<std::string> RemoteSettings::Fetch(std::string_view source, const HttpClient::Options& http,
                                                 std::string* error) const {
  if (!IsUrl(source)) return ReadLocalFile(source, error);
  return BodyOf(HttpClient::Get(source, Bounded(http)), error);
}

// Overrides the caller's body limit, so blocking and asynchronous fetches have the same bound as a
// document.
HttpClient::Options RemoteSettings::Bounded(HttpClient::Options http) {
  http.maxBodyBytes = kMaxDocumentBytes;
  return http;
}

std::optional<std::string> RemoteSettings::BodyOf(HttpClient::Response response, std::string* error) {
  if (response.ok()) return std::move(response.body);
  // An answer that arrived is described by its status; without one, only the client's own error
  // can say what happened.
  if (error) *error = response.received() ? "status " + std::to_string(response.status) : response.error;
  return std::nullopt;
}

RemoteSettings::Origin RemoteSettings::Load(std::string_view source, const HttpClient::Options& http) {
  std::string error;
  std::optional<std::string> text;
  // An empty source leaves text unset, and Accept() then goes to the cache without a warning.
  if (!source.empty()) text = Fetch(source, http, &error);
  return Accept(source, text, error);
}

Task<RemoteSettings::Origin> RemoteSettings::LoadAsync(std::string source, const HttpClient::Options& http) {
  Task<Origin> task;
  if (!IsUrl(source)) {
    // A path is read before returning, so the caller gets a task that is already complete.
    task.Complete(Load(source, http));
    return task;
  }
  HttpClient::Options options = Bounded(http);
  options.abandon = pending_->abandoned;
  // The callback holds its own reference to the PendingLoad, so the mutex and flag outlive the
  // settings. It must take the lock and test the flag before using this; an abandoned load returns
  // without completing its task.
  HttpClient::GetAsync(source, std::move(options),
                       [this, pending = pending_, source, task](HttpClient::Response response) {
                         std::lock_guard lock(pending->mutex);
                         if (pending->abandoned->load()) return;  // the settings are gone
                         std::string error;
                         const auto text = BodyOf(std::move(response), &error);
                         task.Complete(Accept(source, text, error));
                       });
  return task;
}

RemoteSettings::Origin RemoteSettings::Accept(std::string_view source, const std::optional<std::string>& text,
                                              std::string error) {
  // Cleared before anything is tried: when both source and cache fail, records from an earlier
  // load do not linger and the origin is None.
  records_.clear();
  origin_ = Origin::None;
  if (!source.empty()) {
    // Without text, error still holds the reason the fetch failed; with text, the parser fills it
    // in. The warning below serves both cases.
    auto records = text ? ParseDocument(*text, &error) : std::nullopt;
    if (records) {
      records_ = std::move(*records);
      origin_ = Origin::Source;
      std::string cacheError;
      // The text is cached as received and only after it parsed. A failed write costs a warning,
      // while the new records stay in use.
      if (!folder_.ReplaceAtomically(cacheName_, *text, &cacheError))
        spdlog::warn("RemoteSettings: cannot cache the settings: {}", cacheError);
      return origin_;
    }
    spdlog::warn("RemoteSettings: {} rejected: {}", source, error);
  }
  if (LoadCache()) origin_ = Origin::Cache;
  return origin_;
}

bool RemoteSettings::LoadCache() {
  if (!folder_.Exists(cacheName_)) return false;
  std::string error;
  const auto text = folder_.Read(cacheName_, &error, kMaxDocumentBytes + 1);
  auto records = text ? ParseDocument(*text, &error) : std::nullopt;
  if (!records) {
    std::string moveError;
    // Moving the rejected file off the cache name keeps it for inspection and stops the next start
    // from rejecting it again.
    const bool kept = folder_.MoveAside(cacheName_, ".corrupt", &moveError);
    spdlog::warn("RemoteSettings: cached {} rejected ({}); {}", cacheName_, error,
                 kept ? "kept aside as " + cacheName_ + ".corrupt" : "could not keep it aside: " + moveError);
    return false;
  }
  records_ = std::move(*records);
  return true;
}

std::optional<std::string> RemoteSettings::GetString(std::string_view key) const {
  const nlohmann::json* record = GetRecord(key);
  if (!record) return std::nullopt;
  // Compact output. Invalid UTF-8 becomes the replacement character; the library's default handler
  // would throw instead.
  return record->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The pointer refers into the map, so it is good only until the next load replaces the records.
const nlohmann::json* RemoteSettings::GetRecord(std::string_view key) const {
  const auto it = records_.find(key);
  return it == records_.end() ? nullptr : &it->second;
}

std::vector<std::string> RemoteSettings::OverwriteFields(nlohmann::json& record, const nlohmann::json& fields,
                                                         std::vector<std::string>* unknown) {
  std::vector<std::string> skipped;
  // If either side is not an object nothing is written, and the empty answer looks the same as a
  // complete success.
  if (record.is_object() && fields.is_object()) Overwrite(record, fields, "", skipped, unknown);
  return skipped;
}

}  // namespace Engine
