#include "app/options.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/folders.hpp"

namespace app {

namespace {

bool ParseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

bool ParseFrameFile(const std::string& s, FrameFile& out) {
    size_t colon = s.find(':');
    if (colon == std::string::npos || colon + 1 >= s.size()) return false;
    long f;
    if (!ParseLong(s.substr(0, colon), f) || f < 0) return false;
    out = {f, s.substr(colon + 1)};
    return true;
}

}  // namespace

engine::Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    o.engine.headless = false;
    bool dataGiven = false, prefsGiven = false;
    std::string missing;  // the option whose value is missing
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
            if (!ParseLong(*v, o.frames) || o.frames < 1) {
                return engine::Fail("--frames takes a whole number of at least 1, not '" + *v + "'");
            }
        } else if (a == "--fps") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            if (!ParseDouble(*v, o.engine.fps) || !(o.engine.fps >= 1 && o.engine.fps <= 1000)) {
                return engine::Fail("--fps takes a number from 1 to 1000, not '" + *v + "'");
            }
        } else if (a == "--size") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            size_t x = v->find('x');
            long w = 0, h = 0;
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
            dataGiven = true;
        } else if (a == "--prefs") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.engine.prefsPath = *v;
            prefsGiven = true;
        } else if (a == "--scene") {
            if (!(v = need(i, a))) return engine::Fail(missing);
            o.scene = *v;
        } else if (a == "--help" || a == "-h") {
            return engine::Fail(
                "usage: vroom [--headless] [--render-all] [--frames N] [--fps F] [--size WxH] [--dpi D] "
                "[--seed S] [--script FILE] [--events FILE] [--screenshot F:FILE] [--dump F:FILE] "
                "[--lang NAME] [--data DIR] [--prefs FILE] [--scene NAME] [--monkey EVENTS] [--record FILE]");
        } else {
            return engine::Fail("unknown option '" + a + "' (try --help)");
        }
    }
    // A folder where a file belongs would otherwise read as no script, or fail late and vaguely.
    const std::pair<const char*, const std::string*> files[] = {{"--script", &o.scriptPath},
                                                                {"--events", &o.eventsPath},
                                                                {"--prefs", &o.engine.prefsPath},
                                                                {"--record", &o.recordPath}};
    for (const auto& [opt, path] : files) {
        std::error_code ec;
        if (!path->empty() && std::filesystem::is_directory(*path, ec)) {
            return engine::Fail(std::string(opt) + " takes a file, and '" + *path + "' is a folder");
        }
    }
    // Asked only when needed: the system's preference folder is created on asking.
    if (!dataGiven) o.engine.dataDir = engine::Folders::DefaultDataFolder();
    if (!prefsGiven) o.engine.prefsPath = engine::Folders::DefaultPrefsFile();
    return o;
}

}  // namespace app
