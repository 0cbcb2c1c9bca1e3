// Scripts written from an object tree dump: find an object by path, tap where it is drawn, and answer
// the parental gate's sum. Scenario tests run once to dump, then again with taps at what they saw.
#pragma once

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

namespace testing_support {

inline const std::string kGatePath = "PopUpController/ParrentProtection";
inline const std::string kMainScreenPath = "GameController/MainMenuLevel(Clone)/MainScreen";

inline const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

inline bool IsActive(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = FindObject(dump, path);
    return o && (*o)["active"].get<bool>();
}

// "at T tap X Y" at a point given in screen fractions.
inline std::string TapAt(double t, double x, double y) {
    std::ostringstream s;
    s << "at " << t << " tap " << x << " " << y << "\n";
    return s.str();
}

// "at T tap X Y" at the centre of the object's rectangle, or where a world object is seen; a comment
// line when the dump does not show it.
inline std::string TapOn(const nlohmann::json& dump, const std::string& path, double t) {
    const nlohmann::json* o = FindObject(dump, path);
    const double w = dump["screen"][0].get<double>(), h = dump["screen"][1].get<double>();
    if (o && o->contains("rect")) {
        auto r = (*o)["rect"];
        return TapAt(t, (r[0].get<double>() + r[2].get<double>()) / 2 / w,
                     (r[1].get<double>() + r[3].get<double>()) / 2 / h);
    }
    if (o && o->contains("screen") && !(*o)["screen"].is_null())
        return TapAt(t, (*o)["screen"][0].get<double>() / w, (*o)["screen"][1].get<double>() / h);
    return "# missing " + path + "\n";
}

// The answer to the open gate's sum ("3 + 4 ="), or -1.
inline int GateAnswer(const nlohmann::json& dump) {
    const nlohmann::json* q = FindObject(dump, kGatePath + "/Panel/Question");
    std::smatch m;
    std::string text = q ? (*q)["text"].get<std::string>() : "";
    if (!std::regex_match(text, m, std::regex(R"(([1-9]) ([+-]) ([1-9]) =)"))) return -1;
    return m[2] == "+" ? std::stoi(m[1]) + std::stoi(m[3]) : std::stoi(m[1]) - std::stoi(m[3]);
}

// Taps digit d on the open gate.
inline std::string TapGateDigit(const nlohmann::json& dump, int d, double t) {
    return TapOn(dump, kGatePath + "/Panel/Digits/Digit_" + std::to_string(d), t);
}

}  // namespace testing_support
