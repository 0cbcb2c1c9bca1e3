/*
 * Turns the script's text into a list of commands, one for each line that holds more than blanks
 * and a comment. The small readers take their words from one shared stream per line, so the order
 * of the calls is the order of the arguments. Parsing ends at the first fault and returns it with
 * its line number in place of the commands read so far. Commands keep the order of the text; their
 * times are neither sorted nor compared.
 */
#include "app/script.hpp"

#include <cmath>
#include <sstream>

namespace app {

namespace {
// The whole word must be a number: strtod has to stop at its end, so "1.5x" fails. Words that give
// an infinity or NaN, such as "inf" or "1e999", fail too.
bool Number(std::istringstream& in, double& out) {
    std::string tok;
    if (!(in >> tok)) return false;
    char* end = nullptr;
    out = std::strtod(tok.c_str(), &end);
    return end == tok.c_str() + tok.size() && std::isfinite(out);
}
// Positions are fractions of the screen; far beyond it is a typing slip, and a huge number would reach
// the game as an infinity.
constexpr double kMaxScreens = 10;
// A recording's positions: pixels from the lower-left, exact, marked by a trailing "px".
constexpr double kMaxPixels = 1e6;
bool PixelsMark(std::istringstream& in, bool& pixels, double x, double y) {
    in >> std::ws;
    // A next word not starting with 'p' stays in the stream, so "tap 0.5 0.5 foo" passes here and
    // ParseScript reports 'foo' as unexpected. The end of the line also counts as no mark.
    if (in.peek() != 'p') return true;
    std::string tok;
    if (!(in >> tok) || tok != "px") return false;
    pixels = true;
    return std::fabs(x) <= kMaxPixels && std::fabs(y) <= kMaxPixels;
}
// A fraction of the screen, or pixels with "px" after them.
bool Position(std::istringstream& in, double& x, double& y, bool& pixels) {
    if (!Number(in, x) || !Number(in, y)) return false;
    if (!PixelsMark(in, pixels, x, y)) return false;
    // "640 360 px" passes, already held to the pixel limit by PixelsMark, while "640 360" alone is
    // refused as more than 10 screens.
    return pixels || (std::fabs(x) <= kMaxScreens && std::fabs(y) <= kMaxScreens);
}
constexpr double kMaxStep = 10;
bool Finger(std::istringstream& in, int& out) {
    double d;
    // The range is checked before the cast, since converting a double too large for int is
    // undefined.
    if (!Number(in, d) || d < 0 || d > 31 || d != std::floor(d)) return false;
    out = static_cast<int>(d);
    return true;
}
}  // namespace

engine::Result<std::vector<ScriptCommand>> ParseScript(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so reported numbers match the script as written.
        ++n;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string at;
        if (!(in >> at)) continue;
        auto fail = [&](const std::string& why) { return engine::Fail(std::to_string(n) + ": " + why); };
        ScriptCommand c{};
        c.line = n;
        if (at != "at") return fail("expected 'at T command', found '" + at + "'");
        if (!Number(in, c.time) || c.time < 0) return fail("expected a time in seconds after 'at'");
        std::string cmd;
        if (!(in >> cmd)) return fail("missing command after the time");
        double x = 0, y = 0;
        if (cmd == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (!Position(in, x, y, c.pixels))
                return fail("tap takes X Y (fractions of the screen, -10 to 10, or pixels with px)");
        } else if (cmd == "down" || cmd == "move") {
            c.kind = cmd == "down" ? ScriptCommand::Kind::Down : ScriptCommand::Kind::Move;
            if (!Finger(in, c.id) || !Position(in, x, y, c.pixels))
                return fail(cmd + " takes ID X Y (fractions of the screen, -10 to 10, or pixels with px)");
        } else if (cmd == "up") {
            c.kind = ScriptCommand::Kind::Up;
            if (!Finger(in, c.id)) return fail("up takes ID");
        } else if (cmd == "back") {
            c.kind = ScriptCommand::Kind::Back;
        } else if (cmd == "pause") {
            c.kind = ScriptCommand::Kind::Pause;
        } else if (cmd == "resume") {
            c.kind = ScriptCommand::Kind::Resume;
        } else if (cmd == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
        } else if (cmd == "step") {
            c.kind = ScriptCommand::Kind::Step;
            if (!Number(in, c.step) || !(c.step > 0 && c.step <= kMaxStep))
                return fail("step takes a frame time in seconds (above 0, at most 10)");
        } else if (cmd == "app") {
            c.kind = ScriptCommand::Kind::App;
            std::string what;
            in >> what;
            // A missing word leaves this string empty, which matches no action and ends in the
            // same failure as a wrong one.
            if (what == "pause")
                c.app = ScriptCommand::AppAction::Pause;
            else if (what == "resume")
                c.app = ScriptCommand::AppAction::Resume;
            else if (what == "focus")
                c.app = ScriptCommand::AppAction::Focus;
            else if (what == "unfocus")
                c.app = ScriptCommand::AppAction::Unfocus;
            else
                return fail("app takes pause, resume, focus or unfocus");
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        std::string extra;
        // Catches leftovers for every command, so "back 3" fails.
        if (in >> extra) return fail("unexpected '" + extra + "' after " + cmd);
        // Both stay 0 for commands without a position. Whole pixels within the limit survive the
        // narrowing exactly, as float holds integers up to 16777216.
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
        out.push_back(c);
    }
    return out;
}

}  // namespace app
