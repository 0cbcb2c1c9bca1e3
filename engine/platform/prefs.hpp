// The key-value preference store: texts, 32-bit integers and floats under UTF-8 keys, kept in one
// JSON file (docs/runner.md, "Preference file") that is replaced atomically on Save.
//
// Loading: a missing file is an empty store; a damaged or foreign file (not JSON, wrong shape, a value
// of an unknown type) gives one warning and an empty store, and the file is left as it is until the
// game saves. Nothing reaches the disk before Save (there is no save behind the game's back).
// A getter of a missing key, or of a key holding another type, gives its default.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/error_policy.hpp"

namespace engine {

class PrefStore {
  public:
    using Value = std::variant<std::string, int32_t, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    // An empty `path` keeps the store in memory only (Save writes nothing).
    explicit PrefStore(std::string path = "");

    // Replaces the contents with the file's; false when the file was damaged (and the store is empty).
    bool Load();
    // Writes the file atomically (temporary file in the same folder, flush, sync, rename), creating
    // missing parent folders, and logs a "prefs" save event. False (with a warning) on failure; the
    // previous file is then untouched.
    bool Save();

    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    // Keys and texts must be valid UTF-8, floats finite; anything else is refused with a warning.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void DeleteKey(std::string_view key);
    // Empties the store and logs a "prefs" delete_all event (the file changes only on Save).
    void DeleteAll();

    const std::string& path() const { return path_; }
    size_t size() const { return values_.size(); }
    std::vector<std::string> Keys() const;
    // Changed since the last Load or Save.
    bool dirty() const { return dirty_; }

    // The file's text for the current contents (what Save writes).
    std::string ToJsonText() const;
    // Parses a file's text: its values, or why it is not in the firm format.
    static Result<Values> FromJsonText(std::string_view text);

  private:
    bool Refuse(std::string_view key, const char* what) const;
    void Put(std::string_view key, Value value);

    std::string path_;
    Values values_;
    bool dirty_ = false;
};

// The preference store of the running engine (its file is the runner's --prefs). Bound afresh
// whenever a new engine starts; with no engine it is an in-memory store.
class Prefs {
  public:
    static PrefStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Store().GetString(key, fallback);
    }
    static int32_t GetInt(std::string_view key, int32_t fallback = 0) {
        return Store().GetInt(key, fallback);
    }
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return Store().GetFloat(key, fallback);
    }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes the file now, or, inside a batch, once when the batch ends (true then: a failure is
    // reported by its warning at the write).
    static bool Save();

    // Saves asked for between these are one write at the end. The engine opens a batch around each
    // frame and each application notification (a pause used to write the file once per service).
    // Batches nest.
    static void BeginBatch();
    static void EndBatch();
};

}  // namespace engine
