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

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.engine.headless = false;
    bool dataGiven = false, prefsGiven = false;
    auto need = [&](size_t& i, const std::string& opt) -> const std::string* {
        if (i + 1 >= args.size()) {
            error = "option " + opt + " needs a value";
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
            if (!(v = need(i, a))) return std::nullopt;
            if (!ParseLong(*v, o.frames) || o.frames < 1) {
                error = "--frames takes a whole number of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--fps") {
            if (!(v = need(i, a))) return std::nullopt;
            if (!ParseDouble(*v, o.engine.fps) || !(o.engine.fps >= 1 && o.engine.fps <= 1000)) {
                error = "--fps takes a number from 1 to 1000, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!(v = need(i, a))) return std::nullopt;
            size_t x = v->find('x');
            long w = 0, h = 0;
            if (x == std::string::npos || !ParseLong(v->substr(0, x), w) || !ParseLong(v->substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size takes WIDTHxHEIGHT in pixels (16 to 8192), not '" + *v + "'";
                return std::nullopt;
            }
            o.engine.width = static_cast<int>(w);
            o.engine.height = static_cast<int>(h);
        } else if (a == "--dpi") {
            if (!(v = need(i, a))) return std::nullopt;
            double dpi = 0;
            if (!ParseDouble(*v, dpi) || !(dpi >= 50 && dpi <= 1000)) {
                error = "--dpi takes pixels per inch from 50 to 1000, not '" + *v + "'";
                return std::nullopt;
            }
            o.engine.dpi = static_cast<float>(dpi);
        } else if (a == "--seed") {
            if (!(v = need(i, a))) return std::nullopt;
            long s;
            if (!ParseLong(*v, s)) {
                error = "--seed takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.engine.seed = static_cast<uint64_t>(s);
        } else if (a == "--monkey") {
            if (!(v = need(i, a))) return std::nullopt;
            if (!ParseLong(*v, o.monkeyEvents) || o.monkeyEvents < 1) {
                error = "--monkey takes a number of events of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!(v = need(i, a))) return std::nullopt;
            o.scriptPath = *v;
        } else if (a == "--events") {
            if (!(v = need(i, a))) return std::nullopt;
            o.eventsPath = *v;
        } else if (a == "--screenshot" || a == "--dump") {
            if (!(v = need(i, a))) return std::nullopt;
            FrameFile ff;
            if (!ParseFrameFile(*v, ff)) {
                error = a + " takes FRAME:FILE, not '" + *v + "'";
                return std::nullopt;
            }
            (a == "--dump" ? o.dumps : o.screenshots).push_back(ff);
        } else if (a == "--lang") {
            if (!(v = need(i, a))) return std::nullopt;
            o.engine.language = *v;
        } else if (a == "--data") {
            if (!(v = need(i, a))) return std::nullopt;
            o.engine.dataDir = *v;
            dataGiven = true;
        } else if (a == "--prefs") {
            if (!(v = need(i, a))) return std::nullopt;
            o.engine.prefsPath = *v;
            prefsGiven = true;
        } else if (a == "--scene") {
            if (!(v = need(i, a))) return std::nullopt;
            o.scene = *v;
        } else if (a == "--help" || a == "-h") {
            error =
                "usage: vroom [--headless] [--render-all] [--frames N] [--fps F] [--size WxH] [--dpi D] "
                "[--seed S] [--script FILE] [--events FILE] [--screenshot F:FILE] [--dump F:FILE] "
                "[--lang NAME] [--data DIR] [--prefs FILE] [--scene NAME] [--monkey EVENTS]";
            return std::nullopt;
        } else {
            error = "unknown option '" + a + "' (try --help)";
            return std::nullopt;
        }
    }
    // A folder where a file belongs would otherwise read as no script, or fail late and vaguely.
    const std::pair<const char*, const std::string*> files[] = {
        {"--script", &o.scriptPath}, {"--events", &o.eventsPath}, {"--prefs", &o.engine.prefsPath}};
    for (const auto& [opt, path] : files) {
        std::error_code ec;
        if (!path->empty() && std::filesystem::is_directory(*path, ec)) {
            error = std::string(opt) + " takes a file, and '" + *path + "' is a folder";
            return std::nullopt;
        }
    }
    // Asked only when needed: the system's preference folder is created on asking.
    if (!dataGiven) o.engine.dataDir = engine::Folders::DefaultDataFolder();
    if (!prefsGiven) o.engine.prefsPath = engine::Folders::DefaultPrefsFile();
    return o;
}

}  // namespace app
