/*
 * Turns script text into a list of timed commands, one line at a time. Each line gets its own
 * stream, and the helpers for numbers, positions and finger ids take words from it in turn, so
 * their calls must follow the order of the arguments. The first bad line ends the parse with its
 * number and the reason.
 */
#include "app/script.hpp"

#include <cmath>
#include <sstream>

namespace app {

namespace {
bool Number(std::istringstream& in, double& out) {
    std::string tok;
    if (!(in >> tok)) return false;
    char* end = nullptr;
    // The whole word must be a number, so "1.5s" fails; infinities, "nan" and overflows such as
    // 1e999 are refused by isfinite.
    out = std::strtod(tok.c_str(), &end);
    return end == tok.c_str() + tok.size() && std::isfinite(out);
}
// Positions are fractions of the screen; far beyond it is a typing slip, and a huge number would reach
// the game as an infinity.
constexpr double kMaxScreens = 10;
bool Position(std::istringstream& in, double& x, double& y) {
    return Number(in, x) && Number(in, y) && std::fabs(x) <= kMaxScreens && std::fabs(y) <= kMaxScreens;
}
bool Finger(std::istringstream& in, int& out) {
    double d;
    // Read as a double first, so "2.0" is finger 2 while 2.5 is refused.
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
        // Blank and comment lines count too, so the number matches the file as an editor shows it.
        ++n;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string at;
        // Nothing is left of a blank or comment-only line. Reading by words also drops the
        // carriage return of a file with Windows line ends.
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
            if (!Position(in, x, y)) return fail("tap takes X Y (fractions of the screen, -10 to 10)");
        } else if (cmd == "down" || cmd == "move") {
            c.kind = cmd == "down" ? ScriptCommand::Kind::Down : ScriptCommand::Kind::Move;
            if (!Finger(in, c.id) || !Position(in, x, y))
                return fail(cmd + " takes ID X Y (fractions of the screen, -10 to 10)");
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
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        // Catches surplus words, such as the 3 in "at 1 tap 0.5 0.5 3".
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' after " + cmd);
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
        out.push_back(c);
    }
    return out;
}

}  // namespace app
