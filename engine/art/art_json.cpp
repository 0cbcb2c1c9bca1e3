// The JSON form of vector art (docs/content.md, "Vector art").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "engine/core/json_text.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

// Length and digits are checked before FromHex sees the text, so only "#" with six or eight hex
// digits gets through. On false, out is untouched.
bool ParseColor(const Json& j, Color& out) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    out = Color::FromHex(s.c_str());
    return true;
}

// A missing optional key succeeds and leaves out as the caller set it, which is how defaults work.
// A key that is present must hold a number even when optional, so null fails.
bool Num(const Json& o, const char* key, float& out, bool required = true) {
    auto it = o.find(key);
    if (it == o.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<float>();
    // A JSON number too large for a float becomes infinite and is refused here, so it cannot
    // spread into the points.
    return std::isfinite(out);
}

// Takes exactly two finite numbers. out may already be overwritten when this returns false, so
// callers drop it then.
bool Point(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// "M x y L x y H x V y Q cx cy x y C c1x c1y c2x c2y x y Z"; lower case letters are relative.
Result<ArtPath> ParsePathData(const std::string& d) {
    ArtPath path;
    size_t i = 0;
    char cmd = 0;
    // The pen is tracked here as well as inside ArtPath, because relative commands need it to work
    // out absolute points. start is where the last M put it, for Z to return to.
    Vec2 pen, start;
    std::string fault;  // why a command could not take its numbers
    auto skip = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
    };
    // Reads one number and moves i past it only on success. strtof stops at the first character
    // that cannot belong to the number, so "10-5" reads as 10 and then -5 without a separator.
    auto number = [&](float& v) {
        skip();
        const char* b = d.c_str() + i;
        char* e = nullptr;
        v = std::strtof(b, &e);
        if (e == b || !std::isfinite(v)) return false;
        i += static_cast<size_t>(e - b);
        return true;
    };
    while (true) {
        skip();
        if (i >= d.size()) break;
        // A letter sets the command; anything else repeats the last one with new numbers, so "L 1
        // 2 3 4" draws two lines.
        if (std::isalpha(static_cast<unsigned char>(d[i])))
            cmd = d[i++];
        else if (!cmd) {
            return Fail("path data must start with a command");
        }
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        // The base for this command's points, taken before the pen moves: in a relative curve,
        // control points and end point all count from where the curve starts.
        Vec2 o = rel ? pen : Vec2{};
        float v[6];
        auto need = [&](int n) {
            for (int k = 0; k < n; ++k)
                if (!number(v[k])) {
                    // Kept in fault because need() can only return a bool; each case then fails
                    // with this text.
                    fault = std::string("path command '") + cmd + "' needs " + std::to_string(n) + " numbers";
                    return false;
                }
            return true;
        };
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M':
                if (!need(2)) return Fail(fault);
                pen = start = o + Vec2{v[0], v[1]};
                path.MoveTo(pen);
                // For example "m 10 10 5 0" moves to (10, 10) and then draws a line to (15, 10),
                // since the repeated command is now the relative l.
                cmd = rel ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                if (!need(2)) return Fail(fault);
                pen = o + Vec2{v[0], v[1]};
                path.LineTo(pen);
                break;
            case 'H':
                if (!need(1)) return Fail(fault);
                // Only x comes from the data; y stays the pen's, and V below does the reverse.
                pen = {(rel ? pen.x : 0) + v[0], pen.y};
                path.LineTo(pen);
                break;
            case 'V':
                if (!need(1)) return Fail(fault);
                pen = {pen.x, (rel ? pen.y : 0) + v[0]};
                path.LineTo(pen);
                break;
            case 'Q':
                if (!need(4)) return Fail(fault);
                path.QuadTo(o + Vec2{v[0], v[1]}, o + Vec2{v[2], v[3]});
                pen = o + Vec2{v[2], v[3]};
                break;
            case 'C':
                if (!need(6)) return Fail(fault);
                path.CubicTo(o + Vec2{v[0], v[1]}, o + Vec2{v[2], v[3]}, o + Vec2{v[4], v[5]});
                pen = o + Vec2{v[4], v[5]};
                break;
            case 'Z':
                path.Close();
                // Matches ArtPath::Close, which takes its own pen back to the contour's first
                // point, so both pens stay in step.
                pen = start;
                // Z reads no numbers, so repeating it would loop forever without moving i.
                // Clearing the command makes a number right after Z an error instead.
                cmd = 0;
                break;
            default:
                return Fail(std::string("unknown path command '") + cmd + "'");
        }
    }
    return path;
}

// One shape, or the reason it cannot be drawn.
Result<ArtShape> ParseShape(const Json& j) {
    ArtShape out;
    if (!j.is_object()) {
        return Fail("not an object");
    }
    // value() throws when "type" is present but not a string; ReadArt catches that and skips the
    // shape.
    std::string type = j.value("type", std::string());
    float x = 0, y = 0, w = 0, h = 0, r = 0, rx = 0, ry = 0;
    if (type == "rect") {
        // r is optional and stays 0 when absent, which gives square corners.
        if (!Num(j, "x", x) || !Num(j, "y", y) || !Num(j, "w", w) || !Num(j, "h", h) ||
            !Num(j, "r", r, false)) {
            return Fail("a rect needs numbers x, y, w, h (and optionally r)");
        }
        out = ArtShape::RoundedRect(x, y, w, h, r);
    } else if (type == "circle") {
        if (!Num(j, "cx", x) || !Num(j, "cy", y) || !Num(j, "r", r)) {
            return Fail("a circle needs numbers cx, cy, r");
        }
        out = ArtShape::Circle({x, y}, r);
    } else if (type == "ellipse") {
        if (!Num(j, "cx", x) || !Num(j, "cy", y) || !Num(j, "rx", rx) || !Num(j, "ry", ry)) {
            return Fail("an ellipse needs numbers cx, cy, rx, ry");
        }
        out = ArtShape::Ellipse({x, y}, rx, ry);
    } else if (type == "polygon") {
        auto it = j.find("points");
        std::vector<Vec2> pts;
        if (it != j.end() && it->is_array())
            for (auto& p : *it) {
                Vec2 q;
                if (!Point(p, q)) {
                    // One bad point rejects the whole polygon: with the list emptied, the size
                    // check below reports it.
                    pts.clear();
                    break;
                }
                pts.push_back(q);
            }
        if (pts.size() < 3) {
            return Fail("a polygon needs at least three [x, y] points");
        }
        out = ArtShape::Polygon(std::move(pts));
        // Polygon makes exactly one contour, so back() is valid. Leaving it open affects the
        // outline only, as the fill is triangulated from the points alone.
        out.contours.back().closed = j.value("closed", true);
    } else if (type == "path") {
        auto it = j.find("d");
        ArtPath path;
        if (it == j.end() || !it->is_string()) {
            return Fail("a path needs its outline \"d\" as a string");
        }
        Result<ArtPath> read = ParsePathData(it->get<std::string>());
        // A fault anywhere in the path data drops the shape; the part read before it is not drawn.
        if (!read) return Fail(read.error());
        path = std::move(*read);
        out = ArtShape::Path(path);
    } else {
        return Fail(type.empty() ? "no \"type\"" : "unknown type \"" + type + "\"");
    }
    // An explicit null counts as no fill, the same as leaving the key out; stroke below works
    // alike.
    if (auto f = j.find("fill"); f != j.end() && !f->is_null()) {
        Color c;
        if (!ParseColor(*f, c)) {
            return Fail("fill must be \"#rrggbb\" or \"#rrggbbaa\"");
        }
        out.fill = c;
    }
    if (auto s = j.find("stroke"); s != j.end() && !s->is_null()) {
        Color c;
        if (!ParseColor(*s, c)) {
            return Fail("stroke must be \"#rrggbb\" or \"#rrggbbaa\"");
        }
        // The default outline width, kept by Num when "width" is absent. The key is looked at only
        // when there is a stroke.
        float width = 4;
        if (!Num(j, "width", width, false) || width < 0) {
            return Fail("width must be a number of at least 0");
        }
        out.Stroke(c, width);
    }
    // A shape that names no colour at all is filled black; one with only a stroke stays an
    // outline.
    if (!out.fill && !out.stroke) out.fill = Color::Black();
    return out;
}

// A fault in the frame (shapes list, size, origin, pivot) rejects the whole art, while a fault in
// one shape skips just that shape.
Result<std::shared_ptr<Art>> ReadArt(const Json& j, std::vector<std::string>* warnings) {
    if (!j.is_object() || !j.contains("shapes") || !j["shapes"].is_array()) {
        return Fail("expected an object with a \"shapes\" array");
    }
    auto art = std::make_shared<Art>();
    if (j.contains("size") && !Point(j["size"], art->size)) {
        return Fail("\"size\" must be [width, height]");
    }
    if (j.contains("origin") && !Point(j["origin"], art->origin)) {
        return Fail("\"origin\" must be [x, y]");
    }
    if (j.contains("pivot") && !Point(j["pivot"], art->pivot)) {
        return Fail("\"pivot\" must be [x, y]");
    }
    int index = 0;
    for (const Json& s : j["shapes"]) {
        // Set before the call, because a throw inside ParseShape skips the assignment and leaves
        // this reason in place.
        Result<ArtShape> shape = Fail("a field has the wrong type");
        try {
            shape = ParseShape(s);
        } catch (const Json::exception&) {
            // A field of the wrong kind (a number where a name belongs, ...): the reason above stands.
        }
        if (shape)
            art->Add(std::move(*shape));
        else if (warnings)
            warnings->push_back("shape " + std::to_string(index) + " skipped: " + shape.error());
        // Counts skipped shapes too, so the number in a warning is the shape's position in the
        // array, from 0.
        ++index;
    }
    return art;
}

}  // namespace

Result<std::shared_ptr<Art>> Art::Parse(const std::string& text, std::vector<std::string>* warnings) {
    Json j = ParseJsonText(text);
    if (j.is_discarded()) return Fail("not JSON");
    return FromJson(j, warnings);
}

Result<std::shared_ptr<Art>> Art::FromJson(const Json& j, std::vector<std::string>* warnings) {
    try {
        return ReadArt(j, warnings);
    } catch (const std::exception& e) {
        // The readers check kinds before they read; this is the net under a check forgotten.
        return Fail(std::string("unreadable: ") + e.what());
    }
}

namespace {

// Writes the forms ParseColor accepts: six digits when alpha rounds to 255, else eight. A channel
// of 0.5 is 127.5, rounds to 128 and becomes "80". The buffer just fits "#", eight digits and the
// terminator.
std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
    char buf[10];
    if (byte(c.a) == 255)
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    else
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Hundredths, without trailing zeros ("12.5", "-3", "0.07").
void AppendNumber(std::string& out, float v) {
    // Bounded first: lround of a value past long's range gives no usable number.
    double d = std::isfinite(v) ? std::clamp(static_cast<double>(v) * 100, -1e15, 1e15) : 0.0;
    long h = std::lround(d);
    // The sign is written apart because the whole part can lose it: -0.5 gives h = -50, and -50 /
    // 100 is 0.
    if (h < 0) out += '-', h = -h;
    out += std::to_string(h / 100);
    // 12.5 gives h = 1250, so f is 50 and only the 5 is written; 0.07 gives f = 7, so the tenths
    // digit 0 comes first and then the 7.
    if (long f = h % 100) {
        out += '.';
        out += static_cast<char>('0' + f / 10);
        if (f % 10) out += static_cast<char>('0' + f % 10);
    }
}

// Hundredths as doubles, so that the text shows no float noise.
double Hundredths(float v) {
    // A float 0.1 widened to double is 0.10000000149; rounding and dividing as doubles gives plain
    // 0.1.
    return std::round(static_cast<double>(v) * 100) / 100;
}

Json PointJson(Vec2 p) {
    return Json::array({Hundredths(p.x), Hundredths(p.y)});
}

}  // namespace

Json Art::ToJson() const {
    Json shapesJson = Json::array();
    for (const ArtShape& s : shapes) {
        // All contours of a shape share one path string. A closed triangle (0, 0), (10, 0), (5,
        // 8.5) becomes "M 0 0 10 0 5 8.5 Z", and ParsePathData reads the same three points back.
        std::string d;
        for (const ArtContour& c : s.contours) {
            if (c.points.size() < 2) continue;  // a lone point draws nothing and has no path form
            // After "M" further pairs are lines, so one letter a contour is enough.
            for (size_t i = 0; i < c.points.size(); ++i) {
                if (!d.empty()) d += ' ';
                if (i == 0) d += "M ";
                AppendNumber(d, c.points[i].x);
                d += ' ';
                AppendNumber(d, c.points[i].y);
            }
            // An open contour needs no end mark: the next M, or the end of the text, leaves it
            // open.
            if (c.closed) d += " Z";
        }
        // No contour had two points, so the shape is left out rather than written with an empty
        // path.
        if (d.empty()) continue;
        Json shape = {{"type", "path"}, {"d", d}};
        // A shape with neither would read back as filled black: give it a clear fill instead.
        if (s.fill || !s.stroke) shape["fill"] = Hex(s.fill.value_or(Color::Clear()));
        if (s.stroke) {
            shape["stroke"] = Hex(*s.stroke);
            // Written with every stroke, because a missing width would read back as the default 4.
            shape["width"] = Hundredths(s.strokeWidth);
        }
        shapesJson.push_back(std::move(shape));
    }
    Json j = {{"pivot", PointJson(pivot)}, {"shapes", std::move(shapesJson)}};
    // The same test as in Box. Otherwise the box follows the shapes' extent and origin is not
    // used, so both keys are left out and the art reads back with size zero.
    if (size.x > 0 && size.y > 0) {
        j["origin"] = PointJson(origin);
        j["size"] = PointJson(size);
    }
    return j;
}

}  // namespace engine
