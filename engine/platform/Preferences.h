#pragma once
// Engine::Preferences: the game's key/value settings (string, 32-bit int and float values), kept as one
// JSON object in a file of the data folder: {"key": "text", "other": 3, "volume": 0.5}. An integer JSON
// number is an int entry, a number with a fraction or exponent is a float entry, so the kinds survive a
// round trip.
//
// Invariants callers rely on:
//  - a getter never fails: a missing key, or a key of another kind, answers the default given;
//  - Save() replaces the file atomically, so a crash during Save leaves the previous settings;
//  - Load() never throws. One unusable value (true, null, an array, an integer beyond 32 bits, a float
//    beyond float's range) drops only its key, so that setting alone falls back to its default; the
//    dropped keys are named in one log line and in droppedKeys(). A file that is not a JSON object at
//    all is reported in one log line naming the file and the fault, kept aside as "<name>.corrupt"
//    (older ones numbered, a few kept), and the store starts empty.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/DataFolder.h"

namespace Engine {

class Preferences {
 public:
  using Value = std::variant<std::string, std::int32_t, float>;
  using Entries = std::map<std::string, Value, std::less<>>;

  static constexpr std::string_view kDefaultFileName = "preferences.json";

  explicit Preferences(const DataFolder& folder, std::string fileName = std::string(kDefaultFileName));

  // Replaces the entries with the file's (none when the file does not exist). False when it was not a
  // JSON object (and was kept aside).
  bool Load();
  // Writes every entry; false (with a log line) when the file could not be replaced.
  [[nodiscard]] bool Save() const;
  // Whether the last Save() failed (and none has worked since, nor a Load() replaced the entries): the
  // entries in memory are newer than the file, for the next save point to write.
  [[nodiscard]] bool unsaved() const { return unsaved_; }

  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll() { entries_.clear(); }

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, std::int32_t value);
  // Non-finite values have no JSON form; they are refused with a log line and the entry is unchanged.
  void SetFloat(std::string_view key, float value);
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;

  [[nodiscard]] const Entries& entries() const { return entries_; }
  // The keys whose values the last Load() could not use, in file order.
  [[nodiscard]] const std::vector<std::string>& droppedKeys() const { return droppedKeys_; }
  [[nodiscard]] const std::string& fileName() const { return fileName_; }

  // The file format on its own, for Load() and the fuzzer: nullopt with *error naming the fault when the
  // text is not a JSON object; keys with unusable values are left out and named in *droppedKeys.
  [[nodiscard]] static std::optional<Entries> Parse(std::string_view text, std::string* error,
                                                    std::vector<std::string>* droppedKeys = nullptr);
  [[nodiscard]] static std::string Serialize(const Entries& entries);

 private:
  template <typename T>
  [[nodiscard]] const T* Find(std::string_view key) const;

  const DataFolder& folder_;
  std::string fileName_;
  Entries entries_;
  std::vector<std::string> droppedKeys_;
  mutable bool unsaved_ = false;
};

}  // namespace Engine
