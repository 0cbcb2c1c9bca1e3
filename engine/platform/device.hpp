// Device information: model, name, type, a stable identity and the system language as an English
// language name ("English", "Russian", ..., "Unknown").
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class Device {
  public:
    // The hardware model ("" when the system does not say).
    static std::string model();
    // The device's own name (the host name on a desktop).
    static std::string name();
    // Handheld on Android and iOS, Desktop elsewhere.
    static DeviceType type();
    // "Handheld", "Console", "Desktop" or "Unknown".
    static const char* TypeName(DeviceType type);
    // A stable identity of this machine (a digest of its machine id), the same in every run; one
    // fixed text where the system has no machine id.
    static std::string uniqueIdentifier();

    // The language: the runner's --lang when given, else the locale of the environment (LC_ALL,
    // LC_MESSAGES, LANG in that order), else the system's first preferred locale (SDL's; the only
    // source on Android). No locale, "C" and "POSIX" read as "English".
    static std::string systemLanguage();
    // A locale ("ru_RU.UTF-8", "pt-BR", "de") or a language name ("russian") as the language name;
    // "Unknown" for anything else.
    static std::string LanguageFromLocale(std::string_view locale);
};

}  // namespace engine
