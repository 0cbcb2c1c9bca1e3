/*
 * Checks how file addresses become local paths and how data files are read through them. The first
 * test covers the parsing alone. The second builds a scratch data folder, points an engine at it
 * and counts captured event lines to tell reported failures from silent ones.
 */
#include "engine/platform/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "tests/support/runner.hpp"

using namespace engine;

// Percent escapes are decoded, so "/a%20b/c%2Fd" becomes "/a b/c/d", and the query and fragment
// are dropped. The host may be empty or "localhost". A cut-off escape or an encoded NUL gives no
// path at all.
TEST(Files, FileUrlsNameLocalPaths) {
    struct Case {
        const char* url;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///data/Sounds/a.wav", "/data/Sounds/a.wav"},
        {"file:////data/Sounds/a.wav", "/data/Sounds/a.wav"},  // "file:///" + an absolute path
        {"FILE:///x", "/x"},
        {"file://localhost/x/y", "/x/y"},
        {"file:///a%20b/c%2Fd", "/a b/c/d"},
        {"file:///a?query#frag", "/a"},
        {"file://otherhost/x", std::nullopt},
        {"file://", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"http://example.com/x", std::nullopt},
        {"/plain/path", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::PathFromFileUrl(c.url), c.path) << c.url;
    EXPECT_TRUE(Files::IsUrl("jar:file://x"));
    // A "://" after a slash is part of a path, not the end of a scheme.
    EXPECT_FALSE(Files::IsUrl("/a/b://c"));
    EXPECT_FALSE(Files::IsUrl("C:/x"));
}

TEST(Files, ReadsDataFilesByPathAndAddressAndRefusesTheNetwork) {
    auto dir = testing_support::ScratchDir("files");
    std::filesystem::create_directories(dir / "Localization");
    std::ofstream(dir / "Localization" / "Localization.xml", std::ios::binary) << "KEY=Text\n";
    EngineConfig config;
    // The folder ends in a slash and the name passed to DataFile starts with one; the joined path
    // must still hold a single slash there.
    config.dataDir = dir.string() + "/";
    Engine e(config);
    Log::SetQuiet(true);
    EventLog::Get().SetCapture(true);
    EventLog::Get().ClearCaptured();

    std::string path = Files::DataFile("/Localization/Localization.xml");
    EXPECT_EQ(path, dir.string() + "/Localization/Localization.xml");
    EXPECT_EQ(Files::ReadText(path), "KEY=Text\n");
    // The path is absolute, so this address has four slashes in a row and the next one three. Both
    // must reach the same file.
    EXPECT_EQ(Files::ReadText("file:///" + path), "KEY=Text\n");
    EXPECT_TRUE(Files::Exists("file://" + path));
    EXPECT_EQ(EventLog::Get().Lines().size(), 0u);

    EXPECT_EQ(Files::ReadText("http://example.com/Localization.xml"), std::nullopt);
    // Passing false keeps a missing file out of the log; the same read without it adds a line.
    EXPECT_EQ(Files::ReadText(Files::DataFile("missing.xml"), false), std::nullopt);
    EXPECT_EQ(EventLog::Get().Lines().size(), 1u);  // only the refused address is reported
    EXPECT_EQ(Files::ReadText(Files::DataFile("missing.xml")), std::nullopt);
    EXPECT_EQ(Files::ReadText(dir.string()), std::nullopt);
    // The refused address, the missing file and the folder read as if it were a file make three
    // lines.
    EXPECT_EQ(EventLog::Get().Lines().size(), 3u);

    EventLog::Get().SetCapture(false);
    Log::SetQuiet(false);
    std::filesystem::remove_all(dir);
}
