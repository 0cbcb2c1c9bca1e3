/*
 * Keeps typed preferences in memory and stores them as one JSON file. Changes touch only the map
 * and set a dirty flag; nothing reaches the disk until a save, which writes a temporary file and
 * renames it over the old one. Loading checks every entry and takes the file whole or not at all.
 * The static front end shares one store per engine run, replacing it when the run changes, and can
 * gather several save requests into one write between the begin and end of a batch.
 */
#include "engine/platform/prefs.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/event_log.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/utf8.hpp"
#include "engine/engine.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/detail/browser_page.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// These tags are written into the file and matched on loading, so renaming one makes existing
// files unreadable.
constexpr const char* kString = "string";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// The temporary files of a save are ".<name>.tmp-" and six characters of mkstemp.
std::string TempPrefix(const fs::path& target) {
    // For "prefs.json" this is ".prefs.json.tmp-". Saving and clean-up both build the name here,
    // so they cannot drift apart.
    return "." + target.filename().string() + ".tmp-";
}

// Removes what saves cut short by a kill left behind: temporary files of this store that no running
// save holds locked.
void RemoveStaleTempFiles(const fs::path& target) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length must fit exactly: the prefix and the six characters mkstemp fills in. Other
        // files in the folder are not touched.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }))
            continue;
        // A separate error code, because the loop stops when ec is set and one odd entry should
        // not end the sweep.
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // A lock goes away with the process that held it, so getting it without waiting means no
        // running save owns the file. Closing the descriptor releases it again.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(it->path().c_str());
        close(fd);
    }
}

// Creates the missing folders of `dir` readable by the user alone, as the system's own preference
// folder is (a preference file is nobody else's business); folders that exist are left as they are.
std::error_code CreatePrivateFolders(const fs::path& dir) {
    fs::path at;
    // Walks down from the top: "/home/ann/x" is tried as "/", "/home", "/home/ann" and then the
    // whole path, since mkdir makes one level at a time.
    for (const fs::path& part : dir) {
        at /= part;
        if (mkdir(at.c_str(), 0700) == 0) continue;
        // A folder that is there is fine whatever the refusal says (the browser's file system answers
        // a mount point or its root with another error than EEXIST).
        const int refused = errno;
        std::error_code kind;
        if (fs::is_directory(at, kind)) continue;
        return {refused, std::generic_category()};
    }
    std::error_code ec;
    // The test can say no without giving an error, and an empty error code would read as success
    // to the caller, so that case gets one of its own.
    if (!fs::is_directory(dir, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

// Writes all of `text` to a fresh file next to `target` and renames it over `target`.
Result<void> WriteAtomically(const fs::path& target, const std::string& text) {
    // A bare "prefs.json" has no parent, so the working folder is named explicitly. The temporary
    // file must share the target's folder, because a rename cannot cross file systems.
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec = CreatePrivateFolders(dir);
    if (ec) return Fail("cannot create the folder " + dir.string() + ": " + ec.message());
    std::string tmp = (dir / (TempPrefix(target) + "XXXXXX")).string();
    // mkstemp overwrites the X's in tmp, which from here on holds the real name used by the rename
    // and the clean-up.
    int fd = mkstemp(tmp.data());
    if (fd < 0)
        return Fail("cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno));
    // Held until the file is renamed or removed: a store opening meanwhile leaves it alone.
    flock(fd, LOCK_EX);
    // Once this succeeds, f owns the descriptor and fclose closes it; only the failure branch
    // closes fd directly.
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        std::string why = std::string("cannot open the temporary file: ") + std::strerror(errno);
        close(fd);
        unlink(tmp.c_str());
        return Fail(why);
    }
    std::string why;
    // Each step runs only if the one before it worked, so errno still belongs to the first failure
    // when the message is built.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0;
    // The data must be on the disk before the rename makes it the file, or a crash could leave a
    // renamed but empty file.
    ok = ok && fsync(fileno(f)) == 0;
    if (!ok) why = std::string("cannot write the temporary file: ") + std::strerror(errno);
    // The file is closed even after a failed write, but a close error is reported only when
    // nothing went wrong earlier.
    if (std::fclose(f) != 0 && ok) {
        why = std::string("cannot close the temporary file: ") + std::strerror(errno);
        ok = false;
    }
    // The rename swaps the file in one step, so a reader finds either the old contents or the new,
    // not a mixture.
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
        why = "cannot replace " + target.string() + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return Fail(why);
    }
    // Makes the rename itself durable; a failure here loses nothing that was there before.
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return Result<void>::Ok();
}

}  // namespace

// Only remembers the path; Load has to be called to read the file. An empty path makes a store
// that lives in memory alone.
PrefStore::PrefStore(std::string path) : path_(std::move(path)) {}

Result<PrefStore::Values> PrefStore::FromJsonText(std::string_view text) {
    nlohmann::json j = ParseJsonText(text);
    if (j.is_discarded()) {
        return Fail("not JSON text");
    }
    if (!j.is_object()) {
        return Fail("not a JSON object");
    }
    // Filled apart from the store's own values and returned only when every entry passes, so one
    // bad entry rejects the whole text.
    Values read;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json& entry = it.value();
        // The accepted shape is {"lap": {"int": 3}}: the inner object's only key names the type.
        if (!entry.is_object() || entry.size() != 1) {
            return Fail("the entry " + Quoted(it.key()) + " is not an object with one typed value");
        }
        const std::string& type = entry.begin().key();
        const nlohmann::json& v = entry.begin().value();
        if (type == kString && v.is_string()) {
            read[it.key()] = v.get<std::string>();
        } else if (type == kInt && v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() &&
                   v <= std::numeric_limits<int32_t>::max()) {
            // The range was checked first, so nothing is cut off here; 3000000000 under "int" is
            // refused rather than wrapped.
            read[it.key()] = v.get<int32_t>();
        } else if (type == kFloat && v.is_number() && std::isfinite(v.get<double>()) &&
                   std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) {
            // Whole numbers are accepted as floats too. The bound comes before the cast because
            // converting a double too large for float is undefined; 1e39 is turned down.
            read[it.key()] = static_cast<float>(v.get<double>());
        } else {
            return Fail("the entry " + Quoted(it.key()) + " holds a value of an unknown type");
        }
    }
    return read;
}

std::string PrefStore::ToJsonText() const {
    nlohmann::json j = nlohmann::json::object();
    // Each doubled brace builds an object with a single member, the shape FromJsonText demands.
    // Floats are widened to double, which is exact, so they come back as the same float.
    for (const auto& [key, value] : values_) {
        if (auto* s = std::get_if<std::string>(&value))
            j[key] = {{kString, *s}};
        else if (auto* i = std::get_if<int32_t>(&value))
            j[key] = {{kInt, *i}};
        else
            j[key] = {{kFloat, static_cast<double>(std::get<float>(value))}};
    }
    // Texts are checked on the way in; replacing keeps a stray byte from ever stopping a save.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PrefStore::Load() {
    // Cleared first, so a failed load leaves an empty store rather than values from an earlier
    // one.
    values_.clear();
    dirty_ = false;
    if (path_.empty()) return true;
    // Done before the existence test, so leftovers are swept even if no save ever completed.
    RemoveStaleTempFiles(path_);
    std::error_code ec;
    // No file yet is a normal first start and counts as success.
    if (!fs::exists(path_, ec)) return true;
    std::ifstream f(path_, std::ios::binary);
    std::stringstream ss;
    if (f) ss << f.rdbuf();
    Result<Values> read = f ? FromJsonText(ss.str()) : Fail("it cannot be read");
    if (read) {
        values_ = std::move(*read);
        return true;
    }
    Log::Warning("the preferences file " + path_ + " is damaged (" + read.error() +
                 "); starting with empty preferences, the file is kept until the next save");
    return false;
}

bool PrefStore::Save() {
    // A store without a path skips the writing but still clears the flag, logs the event and
    // reports success.
    if (!path_.empty()) {
        // Returning here leaves dirty_ as it was and logs no save event, so the changes still
        // count as unsaved.
        if (Result<void> written = WriteAtomically(path_, ToJsonText()); !written) {
            Log::Warning("cannot save the preferences: " + written.error());
            return false;
        }
        BrowserPage::PersistSavedFiles();
    }
    dirty_ = false;
    EventLog::Get().Write("prefs", Json{{"action", "save"}});
    return true;
}

void PrefStore::Put(std::string_view key, Value value) {
    // Setting an existing key replaces the value along with its type, so an integer may take the
    // place of a text. The store becomes dirty even when the new value equals the old.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_ = true;
}

bool PrefStore::Refuse(std::string_view key, const char* what) const {
    // True means refused, and the setters then return without storing. The key is left out of the
    // warning because its bytes are not valid text.
    if (Utf8::IsValid(key)) return false;
    Log::Warning(std::string("preference ") + what + " refused: the key is not UTF-8 text");
    return true;
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    if (Refuse(key, "text")) return;
    // Checked here because writing the JSON would replace invalid bytes, and the text read back
    // would differ from the one set.
    if (!Utf8::IsValid(value)) {
        Log::Warning("preference " + Quoted(key) + " refused: the text is not UTF-8");
        return;
    }
    Put(key, std::string(value));
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    if (Refuse(key, "integer")) return;
    Put(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    if (Refuse(key, "float")) return;
    if (!std::isfinite(value)) {
        // The file format has no spelling for NaN or infinity.
        Log::Warning("preference " + Quoted(key) + " refused: the float is not a finite number");
        return;
    }
    Put(key, value);
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    // A key stored with another type gives the fallback, just like a missing key.
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int32_t PrefStore::GetInt(std::string_view key, int32_t fallback) const {
    // There is no conversion between numbers: a stored float 2 read as an integer gives the
    // fallback.
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an unknown key leaves the store clean, as nothing changed.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    values_.clear();
    // Set even if the store was already empty. The file keeps its old entries until the next save.
    dirty_ = true;
    EventLog::Get().Write("prefs", Json{{"action", "delete_all"}});
}

std::vector<std::string> PrefStore::Keys() const {
    // The names are copies, so a caller may delete keys while walking the list.
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& kv : values_) out.push_back(kv.first);
    return out;
}

namespace {
// Counts nested batches; only the end of the outermost one may write.
int g_batchDepth = 0;
bool g_savePending = false;
}  // namespace

bool Prefs::Save() {
    if (g_batchDepth > 0) {
        // True here means only that the request was noted. The result of the later write does not
        // reach this caller.
        g_savePending = true;
        return true;
    }
    return Store().Save();
}

void Prefs::BeginBatch() {
    ++g_batchDepth;
}

void Prefs::EndBatch() {
    // An extra EndBatch cannot push the depth below zero. For begin, begin, save, end, end, the
    // first end leaves depth 1 and writes nothing; the second reaches 0 and saves once.
    if (g_batchDepth > 0) --g_batchDepth;
    if (g_batchDepth > 0 || !g_savePending) return;
    // Cleared before saving, so a failed write is not tried again by the next batch unless someone
    // asks for a save.
    g_savePending = false;
    Store().Save();
}

PrefStore& Prefs::Store() {
    static std::unique_ptr<PrefStore> store;
    static unsigned long boundRun = 0;
    static bool boundToEngine = false;
    bool engine = Engine::HasCurrent();
    unsigned long run = Application::runCount();
    // The run number matters only while an engine exists. Replacing the store destroys the old
    // one, so a reference from an earlier call must not be kept across a change of engine or run.
    if (!store || engine != boundToEngine || (engine && run != boundRun)) {
        // Without an engine the path is empty, so preferences stay in memory and no file is
        // touched.
        store = std::make_unique<PrefStore>(engine ? Engine::Get().config().prefsPath : std::string());
        store->Load();
        boundRun = run;
        boundToEngine = engine;
    }
    return *store;
}

}  // namespace engine
