/*
 * Turns the command line into an Options value or one line saying what is wrong. ParseOptions
 * reads the arguments once from left to right and stops at the first bad one. It then checks the
 * collected paths, so that an unusable file name fails before the game starts. The small parsers
 * at the top accept a value only when all of it is used.
 */
#include "app/options.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/folders.hpp"

namespace app {

namespace {

// Takes the whole string or nothing: from_chars accepts no leading space or plus sign and fails on
// an empty or overflowing number, and the pointer test turns down "12x". In that last case out
// already holds 12, so callers must not use it after a false.
bool ParseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
    // strtod converts nothing from an empty string and leaves end at its start, which is also its
    // end, so the test below would pass.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod also reads "nan" and "inf", so each caller needs a range test that rejects them.
    return end == s.c_str() + s.size();
}

// Splits at the first colon, so the path may hold more of them: "120:a:b.png" is frame 120 and
// file "a:b.png". An empty path or a negative frame fails, and out changes only on success.
bool ParseFrameFile(const std::string& s, FrameFile& out) {
    size_t colon = s.find(':');
    if (colon == std::string::npos || colon + 1 >= s.size()) return false;
    long f;
    if (!ParseLong(s.substr(0, colon), f) || f < 0) return false;
    out = {f, s.substr(colon + 1)};
    return true;
}

// Why a file cannot be written at path ("" when it can be tried): a folder there, or no folder for it.
std::string WhyNotWritable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "it is a folder";
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "a.png" has no parent path and goes to the current folder.
    if (folder.empty()) return "";
    if (!fs::is_directory(folder, ec)) return "there is no folder " + folder.string();
    return "";
}

}  // namespace

engine::Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    o.engine.headless = false;
    std::string missing;  // the option whose value is missing
    // Steps i onto the value, so the loop does not read it as an option. The value is taken
    // whatever it looks like: "--seed -1" works, and "--lang --quiet" sets the language to
    // "--quiet". The pointer leads into args; when it is null, missing holds the message.
    auto need = [&](size_t& i, const std::string& opt) -> const std::string* {
        if (i + 1 >= args.size()) {
            missing = "option " + opt + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::string* v = nullptr;
        if (a == "--headless") {
            o.engine.headless = true;
        } else if (a == "--render-all") {
            o.renderAll = true;
        } else if (a == "--frames") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            // The lower bound keeps the default -1, which means until quit, out of reach of the
            // command line.
            if (!ParseLong(*v, o.frames) || o.frames < 1) {
                return engine::Fail("--frames takes a whole number of at least 1, not '" + *v + "'");
            }
        } else if (a == "--fps") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            // The range is negated because a NaN fails every comparison and would slip through a
            // test for fps < 1 || fps > 1000.
            if (!ParseDouble(*v, o.engine.fps) || !(o.engine.fps >= 1 && o.engine.fps <= 1000)) {
                return engine::Fail("--fps takes a number from 1 to 1000, not '" + *v + "'");
            }
        } else if (a == "--size") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            size_t x = v->find('x');
            long w = 0, h = 0;
            // Split at the first x: "1280x720" gives 1280 and 720. The limits are tested on long,
            // so the casts to int below cannot lose anything.
            if (x == std::string::npos || !ParseLong(v->substr(0, x), w) || !ParseLong(v->substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                return engine::Fail("--size takes WIDTHxHEIGHT in pixels (16 to 8192), not '" + *v + "'");
            }
            o.engine.width = static_cast<int>(w);
            o.engine.height = static_cast<int>(h);
        } else if (a == "--dpi") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            double dpi = 0;
            if (!ParseDouble(*v, dpi) || !(dpi >= 50 && dpi <= 1000)) {
                return engine::Fail("--dpi takes pixels per inch from 50 to 1000, not '" + *v + "'");
            }
            o.engine.dpi = static_cast<float>(dpi);
        } else if (a == "--seed") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            long s;
            if (!ParseLong(*v, s)) {
                return engine::Fail("--seed takes a whole number, not '" + *v + "'");
            }
            // A negative seed is allowed and wraps around: -1 becomes the largest 64-bit value.
            o.engine.seed = static_cast<uint64_t>(s);
        } else if (a == "--monkey") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            if (!ParseLong(*v, o.monkeyEvents) || o.monkeyEvents < 1) {
                return engine::Fail("--monkey takes a number of events of at least 1, not '" + *v + "'");
            }
        } else if (a == "--script") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.scriptPath = *v;
        } else if (a == "--record") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.recordPath = *v;
        } else if (a == "--events") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.eventsPath = *v;
        } else if (a == "--screenshot" || a == "--dump") {
            // Both options repeat: each use adds an entry, where a repeated --size or --lang
            // replaces the earlier one.
            if (!(v = need(i, a))) return engine::Fail(missing);
            FrameFile ff;
            if (!ParseFrameFile(*v, ff)) {
                return engine::Fail(a + " takes FRAME:FILE, not '" + *v + "'");
            }
            (a == "--dump" ? o.dumps : o.screenshots).push_back(ff);
        } else if (a == "--lang") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.engine.language = *v;
        } else if (a == "--data") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.engine.dataDir = *v;
        } else if (a == "--prefs") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.engine.prefsPath = *v;
        } else if (a == "--scene") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.scene = *v;
        } else if (a == "--verbose") {
            o.stderrLevel = engine::LogLevel::Info;
        } else if (a == "--quiet") {
            o.stderrLevel = engine::LogLevel::Error;
        } else if (a == "--help" || a == "-h") {
            // Only a flag: parsing goes on, so a bad option after --help is still an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            return engine::Fail("unknown option '" + a + "' (try --help)");
        }
    }
    // A folder where a file belongs would otherwise read as no script, or fail late and vaguely.
    const std::pair<const char*, const std::string*> files[] = {{"--script", &o.scriptPath},
                                                                {"--events", &o.eventsPath},
                                                                {"--prefs", &o.engine.prefsPath},
                                                                {"--record", &o.recordPath}};
    // Runs after the loop so that a repeated option is judged by its last value. An empty path
    // counts as not given, and a file that does not exist passes.
    for (const auto& [opt, path] : files) {
        std::error_code ec;
        if (!path->empty() && std::filesystem::is_directory(*path, ec)) {
            return engine::Fail(std::string(opt) + " takes a file, and '" + *path + "' is a folder");
        }
    }
    // A picture or dump with nowhere to go would otherwise fail only when its frame comes.
    for (const auto* list : {&o.screenshots, &o.dumps}) {
        for (const FrameFile& ff : *list) {
            const char* opt = list == &o.dumps ? "--dump" : "--screenshot";
            if (std::string why = WhyNotWritable(ff.path); !why.empty())
                return engine::Fail(std::string(opt) + " cannot write '" + ff.path + "': " + why);
        }
    }
    return o;
}

// An empty value on the command line counts as left out here.
void ApplyDefaultFolders(Options& options) {
    if (options.engine.dataDir.empty()) options.engine.dataDir = engine::Folders::DefaultDataFolder();
    if (options.engine.prefsPath.empty()) options.engine.prefsPath = engine::Folders::DefaultPrefsFile();
}

// One string joined from adjacent literals. Nothing ties it to ParseOptions, so a new option or a
// changed default has to be written in both places.
std::string Usage() {
    return "usage: vroom [options]\n"
           "The toddlers' vehicle game, in a window or headless (the runner's options are in "
           "docs/runner.md).\n"
           "\n"
           "  --headless            no window and no audio device: draw into memory\n"
           "  --render-all          headless: draw every frame\n"
           "  --frames N            stop after N frames\n"
           "  --fps F               headless: frames per second of the clock (default 60)\n"
           "  --size WxH            screen size in pixels (default 1280x720)\n"
           "  --dpi D               headless: the screen's pixels per inch (default 160)\n"
           "  --seed S              seed of the random source\n"
           "  --script FILE         scripted input\n"
           "  --events FILE         write the event log as JSON lines\n"
           "  --screenshot F:FILE   save the picture of frame F as PNG (repeatable)\n"
           "  --dump F:FILE         write the object tree of frame F as JSON (repeatable)\n"
           "  --lang NAME           the system language (English, Russian, ...)\n"
           "  --data DIR            the read-only data folder\n"
           "  --prefs FILE          the preference file\n"
           "  --scene NAME          start from the registered scene NAME\n"
           "  --monkey N            N random input events, then quit\n"
           "  --record FILE         write this run's input as a script that replays it\n"
           "  --verbose             standard error shows information lines too\n"
           "  --quiet               standard error shows errors only\n"
           "  --help                this text\n"
           "  --version             the version and the commit it was built from\n";
}

}  // namespace app
