// Helpers for the checks of the assembled data folder: reading files, UTF-8, WAV headers, a small
// strict XML reader, and the names the game looks clips and tables up by.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/Languages.hpp"
#include "content/tables/Vehicles.hpp"

namespace content_test {

namespace fs = std::filesystem;

// The build must define the macro as a path string; without it this header does not compile.
inline const fs::path kData = VROOM_DATA_DIR;

// The vehicle names of the vehicle table.
inline const std::vector<std::string> kVehicles = [] {
    std::vector<std::string> out;
    for (const content::VehicleRow& v : content::kVehicles) out.emplace_back(v.name);
    return out;
}();

// Every name a language table is read under: the game's names and the system names that differ.
inline const std::vector<std::string> kLanguages = [] {
    std::vector<std::string> out;
    for (const content::LanguageRow& l : content::kLanguages) out.emplace_back(l.name);
    // An empty systemName adds nothing. The pointer is read directly, so it must not be null.
    // System names follow after all the game names, not beside their own language.
    for (const content::LanguageRow& l : content::kLanguages)
        if (*l.systemName) out.emplace_back(l.systemName);
    return out;
}();

// A file that cannot be opened gives nullopt, while an empty one gives an empty string. Binary
// mode keeps line ends and byte counts as they are on disk, which the WAV reader depends on.
inline std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IsUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow: 0xE2 >> 4 is 0xE, so two. A stray
        // continuation byte or anything from 0xF8 up gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. For C3 A9, C3 leaves 3, and 3 << 6 | 0x29 is 0xE9.
        uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // The minimum for each length catches overlong forms: C0 80 decodes to 0, below the 0x80 a
        // two-byte form must reach.
        if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += extra + 1;
    }
    return true;
}

// The game's table rules: lines split at '\n', lines of at most 2 characters and "//" lines skipped,
// " = " shortened to "=", key before the first '=', "\n" made a line break, the first key wins.
inline std::map<std::string, std::string> ParseTable(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line, '\n')) {
        // The shortest line kept has three characters, such as "a=b". Only '\n' ends a line, so
        // the '\r' of a CRLF file counts towards the length and stays in the value.
        if (line.size() <= 2 || line.rfind("//", 0) == 0) continue;
        // Works on the whole line, value included: "a = b = c" becomes "a=b=c", read as key "a"
        // and value "b=c". Each pass shortens the line, so the loop ends.
        for (size_t at; (at = line.find(" = ")) != std::string::npos;) line.replace(at, 3, "=");
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        // Replaces the two characters backslash and n by one real line break.
        for (size_t at; (at = value.find("\\n")) != std::string::npos;) value.replace(at, 2, "\n");
        // emplace leaves an existing entry untouched, so a later duplicate is dropped.
        out.emplace(line.substr(0, eq), value);
    }
    return out;
}

// rate is in samples per second and bits is per sample. At 44100 Hz, mono, 16 bits, 88200 data
// bytes last one second.
struct WavInfo {
    int channels = 0, rate = 0, bits = 0;
    uint32_t dataBytes = 0;
};

// Reads a RIFF/WAVE header; nullopt unless it is PCM with a data chunk that fits the file.
inline std::optional<WavInfo> ReadWav(const fs::path& p) {
    auto bytes = ReadFile(p);
    // 44 bytes is the smallest PCM layout: 12 for the RIFF header, 24 for the format chunk and 8
    // for the data chunk's header.
    if (!bytes || bytes->size() < 44 || bytes->compare(0, 4, "RIFF") != 0 ||
        bytes->compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    const std::string& b = *bytes;
    // Little-endian: the bytes 44 AC give 0xAC44, which is 44100. The casts keep bytes from 0x80
    // up from being sign-extended. Neither reader checks bounds; the callers do.
    auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                             << 8);
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    WavInfo w;
    bool fmt = false;
    // Each chunk is a four-byte id, a four-byte size and then the payload at at + 8. Chunks of
    // other kinds are stepped over.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = u32(at + 4);
        // The last field read is the two bytes at at + 22, hence the test for at + 24.
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 24 <= b.size()) {
            if (u16(at + 8) != 1) return std::nullopt;  // PCM only
            w.channels = static_cast<int>(u16(at + 10));
            w.rate = static_cast<int>(u32(at + 12));
            w.bits = static_cast<int>(u16(at + 22));
            fmt = true;
        } else if (b.compare(at, 4, "data") == 0) {
            // The format must come before the data, or the returned fields would still be zero.
            if (!fmt || at + 8 + size > b.size()) return std::nullopt;
            w.dataBytes = size;
            return w;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    // Points into attributes, so the result is valid only until that vector changes; nullptr when
    // the key is absent.
    const std::string* Attr(const std::string& key) const {
        for (auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

// A strict reader of the subset the catalogue uses: declaration, comments, elements, quoted
// attributes, ignorable text. Any fault gives nullopt and a reason.
class XmlReader {
  public:
    explicit XmlReader(std::string text) : s_(std::move(text)) {}
    // Reading starts at i_, which is never rewound, so one reader serves one document. On success
    // why is left as it was.
    std::optional<XmlElement> Document(std::string& why) {
        Misc();
        if (s_.compare(i_, 5, "<?xml") == 0) {
            size_t end = s_.find("?>", i_);
            if (end == std::string::npos) return Fail(why, "unterminated declaration");
            i_ = end + 2;
        }
        Misc();
        XmlElement root;
        if (!Element(root)) return Fail(why, error_);
        Misc();
        if (i_ != s_.size()) return Fail(why, "content after the root element");
        return root;
    }

  private:
    // The offset is where reading stopped, which can be well past the start of the faulty element.
    std::optional<XmlElement> Fail(std::string& why, const std::string& what) {
        why = what + " at byte " + std::to_string(i_);
        return std::nullopt;
    }
    void Misc() {
        for (;;) {
            while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
            if (s_.compare(i_, 4, "<!--") != 0) return;
            size_t end = s_.find("-->", i_ + 4);
            i_ = end == std::string::npos ? s_.size() : end + 3;
        }
    }
    static bool NameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':';
    }
    std::string Name() {
        size_t start = i_;
        while (i_ < s_.size() && NameChar(s_[i_])) ++i_;
        return s_.substr(start, i_ - start);
    }
    void Space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Returns false so that callers can record the reason and leave in one statement. i_ stays put
    // for the message.
    bool Error(const char* what) {
        error_ = what;
        return false;
    }
    // Expects i_ at '<' and on success leaves it just past the element. The first loop reads
    // attributes up to '>' or "/>", the second reads content up to the end tag, calling this
    // method for each child.
    bool Element(XmlElement& e) {
        if (i_ >= s_.size() || s_[i_] != '<') return Error("expected an element");
        ++i_;
        e.name = Name();
        if (e.name.empty()) return Error("element without a name");
        for (;;) {
            Space();
            if (s_.compare(i_, 2, "/>") == 0) {
                i_ += 2;
                return true;
            }
            if (i_ < s_.size() && s_[i_] == '>') {
                ++i_;
                break;
            }
            std::string key = Name();
            // Name takes nothing at an unexpected character, so this also stops the loop from
            // standing still.
            if (key.empty()) return Error("bad attribute");
            Space();
            if (i_ >= s_.size() || s_[i_] != '=') return Error("attribute without '='");
            ++i_;
            Space();
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) return Error("unquoted attribute");
            // Only the same quote ends the value, so the other kind may appear inside it.
            char q = s_[i_++];
            size_t end = s_.find(q, i_);
            if (end == std::string::npos) return Error("unterminated attribute");
            // Kept as written: entities such as &amp; are not decoded.
            std::string value = s_.substr(i_, end - i_);
            if (value.find('<') != std::string::npos) return Error("'<' in an attribute");
            if (e.Attr(key)) return Error("repeated attribute");
            e.attributes.emplace_back(key, value);
            i_ = end + 1;
        }
        for (;;) {
            while (i_ < s_.size() && s_[i_] != '<') ++i_;  // text content is ignored
            if (i_ >= s_.size()) return Error("unclosed element");
            // Has to come before the child branch, which would take "<!" for an element without a
            // name.
            if (s_.compare(i_, 4, "<!--") == 0) {
                Misc();
                continue;
            }
            if (s_.compare(i_, 2, "</") == 0) {
                i_ += 2;
                if (Name() != e.name) return Error("mismatched end tag");
                Space();
                if (i_ >= s_.size() || s_[i_] != '>') return Error("bad end tag");
                ++i_;
                return true;
            }
            // The child is filled in place. The nested call only grows the child's own list, so
            // this reference stays valid. Its error text is passed up unchanged.
            e.children.emplace_back();
            if (!Element(e.children.back())) return false;
        }
    }

    std::string s_;
    // Next byte to read. It may equal s_.size() but must not pass it, since compare and substr
    // throw when they start beyond the end.
    size_t i_ = 0;
    std::string error_;
};

}  // namespace content_test
