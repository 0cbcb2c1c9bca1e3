/*
 * Checks how the device describes itself: its language, kind and identity. The language tests
 * cover both the mapping from a locale string and the engine option that is used instead of the
 * machine's own locale.
 */
#include "engine/platform/device.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"

using namespace engine;

// The language code before the first separator decides, so region, encoding and modifier don't
// matter. Full English names work in either case, as "german" shows, but a country name such as
// "France" gives "Unknown". The empty locale, "C" and "POSIX" count as English.
TEST(Device, LocalesMapToEnglishLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"en_US.UTF-8", "English"},
        {"de_DE@euro", "German"},
        {"fr_CA", "French"},
        {"es", "Spanish"},
        {"it_IT.ISO-8859-1", "Italian"},
        {"pt-BR", "Portuguese"},
        {"pl_PL.utf8", "Polish"},
        {"uk_UA", "Ukrainian"},
        {"nb_NO", "Norwegian"},
        {"zh_CN.GB18030", "Chinese"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"Russian", "Russian"},
        {"german", "German"},
        {"xx_YY", "Unknown"},
        {"France", "Unknown"},
        {"klingon", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Device, LanguageComesFromTheRunnerOptionFirst) {
    EngineConfig config;
    config.language = "Russian";
    // The option reaches Device through the running engine, so the engine must be alive when the
    // language is read.
    Engine e(config);
    EXPECT_EQ(Device::systemLanguage(), "Russian");
}

TEST(Device, DescribesADesktopWithAStableIdentity) {
    EXPECT_EQ(Device::type(), DeviceType::Desktop);
    EXPECT_STREQ(Device::TypeName(Device::type()), "Desktop");
    EXPECT_STREQ(Device::TypeName(DeviceType::Handheld), "Handheld");
    std::string id = Device::uniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // A second call must give the same 32 characters, so the identifier can't be made afresh for
    // each call.
    EXPECT_EQ(id, Device::uniqueIdentifier());
    EXPECT_EQ(Device::model(), Device::model());
}
