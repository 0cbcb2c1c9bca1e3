// The sounds of the assembled data folder: every clip the game asks for by path is a readable Ogg Vorbis
// file, each sounds as its source did (same length, loudness within 1 dB), the voices exist for every
// language (when espeak-ng is there to make them), and the sound catalogue is well-formed and names only
// clips that exist.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>

#include "content/sounds/sound_paths.hpp"
#include "engine/audio/audio_clip.hpp"
#include "tests/content/data_folder.hpp"

namespace content_test {
namespace {

const fs::path kWav = VROOM_WAV_DIR;

fs::path Clip(const std::string& resourcePath) {
    return kData / (resourcePath + ".ogg");
}

void ExpectPlayable(const fs::path& p) {
    const auto bytes = ReadFile(p);
    ASSERT_TRUE(bytes) << p << " is missing";
    EXPECT_EQ(bytes->rfind("OggS", 0), 0u) << p << " is not an Ogg file";
    auto clip = engine::AudioClip::LoadFile(p.string());
    ASSERT_TRUE(clip) << p << " does not decode";
    EXPECT_TRUE(clip->channels() == 1 || clip->channels() == 2) << p;
    EXPECT_GT(clip->frames(), 0) << p;
}

// Loudness in dB of full scale (the clip's RMS), streamed clips decoded whole.
double Loudness(const engine::AudioClip& clip) {
    const std::vector<int16_t> pcm = clip.DecodeAll();
    double sum = 0;
    for (int16_t s : pcm) sum += (s / 32768.0) * (s / 32768.0);
    return 10 * std::log10(std::max(sum / static_cast<double>(std::max<size_t>(pcm.size(), 1)), 1e-12));
}

TEST(SoundClips, ClipsTheGameAsksForArePlayable) {
    // The paths the scene recipes use, the pops the particle system loads, and the catalogue's sirens.
    std::vector<std::string> paths = {content::sounds::kClick,
                                      content::sounds::kTap,
                                      content::sounds::kMenuMusic,
                                      "Sounds/Fire_Truck/Action_Fart/fire-car-sirene",
                                      "Sounds/Ambulance/Action_Fart/ambulance_action",
                                      "Sounds/Police_Car/Action_Fart/police-car-sirene"};
    paths.insert(paths.end(), std::begin(content::sounds::kBannerOpen),
                 std::end(content::sounds::kBannerOpen));
    paths.insert(paths.end(), std::begin(content::sounds::kPlayMusic), std::end(content::sounds::kPlayMusic));
    for (const char* p :
         {content::sounds::kRustle[0], content::sounds::kRustle[1], content::sounds::kKnock[0],
          content::sounds::kKnock[1], content::sounds::kThud, content::sounds::kWhoosh})
        paths.push_back(p);
    for (int i = 1; i <= 5; ++i) paths.push_back("Sounds/FX/pops" + std::to_string(i));
    for (const std::string& p : paths) ExpectPlayable(Clip(p));
}

TEST(SoundClips, EveryVehicleHasActionClipsInBothFolders) {
    for (const std::string& v : kVehicles) {
        for (const char* folder : {"Action_Fart", "Action_Jump"}) {
            const fs::path dir = kData / "Sounds" / v / folder;
            SCOPED_TRACE(dir.string());
            int clips = 0;
            std::error_code ec;
            for (auto& entry : fs::directory_iterator(dir, ec)) {
                if (entry.path().extension() != ".ogg") continue;
                ExpectPlayable(entry.path());
                ++clips;
            }
            EXPECT_GE(clips, 2);
        }
    }
}

TEST(SoundClips, PlaySceneMusicIsNamedForFullVolume) {
    // The sound service plays a track at full volume only when its name begins with "In-game".
    int tracks = 0;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(kData / "Sounds" / "Music", ec)) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("In-game", 0) != 0) continue;
        ExpectPlayable(entry.path());
        auto clip = engine::AudioClip::LoadFile(entry.path().string());
        ASSERT_TRUE(clip);
        const double seconds = clip->length();
        EXPECT_GT(seconds, 2.0) << name;  // a loop of a few seconds at least
        EXPECT_LT(seconds, 30.0) << name;
        ++tracks;
    }
    EXPECT_GE(tracks, 2);
}

TEST(SoundClips, SpokenNamesForEveryLanguage) {
    if (!VROOM_WITH_VOICES) GTEST_SKIP() << "espeak-ng was not installed: the build made no voices";
    for (const std::string& language : kLanguages)
        for (const std::string& v : kVehicles)
            ExpectPlayable(Clip("Sounds/Names/" + v + "_name_" + language));
}

TEST(SoundClips, SpokenPraiseForEveryLanguage) {
    if (!VROOM_WITH_VOICES) GTEST_SKIP() << "espeak-ng was not installed: the build made no voices";
    for (const std::string& language : kLanguages)
        for (int k = 1; k <= 3; ++k)
            ExpectPlayable(Clip("Sounds/Praise/PRAISE_" + std::to_string(k) + "_" + language));
}

TEST(SoundClips, EncodedClipsSoundAsTheirSources) {
    // Every WAV the tools wrote beside the build, against the Ogg file made of it: soundgen's 44100 Hz
    // clips and espeak-ng's 22050 Hz voices.
    int compared = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(kWav, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".wav") continue;
        fs::path rel = fs::relative(it->path(), kWav);
        // generated/Sounds/..., names/<language>/<clip> and praise/<language>/<clip>: where each one lands
        // in the data folder.
        fs::path ogg = *rel.begin() == "names"    ? kData / "Sounds" / "Names" / rel.filename()
                       : *rel.begin() == "praise" ? kData / "Sounds" / "Praise" / rel.filename()
                                                  : kData / rel.lexically_relative("generated");
        ogg.replace_extension(".ogg");
        SCOPED_TRACE(ogg.string());
        auto source = engine::AudioClip::LoadFile(it->path().string());
        auto encoded = engine::AudioClip::LoadFile(ogg.string());
        ASSERT_TRUE(source && encoded);
        EXPECT_EQ(encoded->channels(), source->channels());
        EXPECT_NEAR(encoded->length(), source->length(), 0.001);
        if (Loudness(*source) > -60) {
            EXPECT_NEAR(Loudness(*encoded), Loudness(*source), 1.0);
        }
        ++compared;
    }
    EXPECT_GE(compared, 100);
}

// The clip names one catalogue entry expands to, by the catalogue's "Sufix" rule.
std::vector<std::string> Expand(const XmlElement& e, std::string& why) {
    const std::string* name = e.Attr("Name");
    if (!name) return why = e.name + " without Name", std::vector<std::string>{};
    const std::string* sufix = e.Attr("Sufix");
    if (!sufix) return {*name};
    const size_t dash = sufix->find('-');
    if (dash == std::string::npos) return why = "Sufix without '-': " + *sufix, std::vector<std::string>{};
    const std::string from = sufix->substr(0, dash);
    const int a = std::stoi(from), b = std::stoi(sufix->substr(dash + 1));
    std::vector<std::string> out;
    for (int i = a; i <= b; ++i)
        out.push_back(*name + (i < 10 && from.size() != 1 ? "0" : "") + std::to_string(i));
    if (out.empty()) why = "empty Sufix range " + *sufix;
    return out;
}

TEST(SoundCatalogue, WellFormedAndNamesExistingClips) {
    const auto text = ReadFile(kData / "Sounds" / "Sound.xml");
    ASSERT_TRUE(text) << "Sounds/Sound.xml is missing";
    std::string why;
    const auto root = XmlReader(*text).Document(why);
    ASSERT_TRUE(root) << why;
    ASSERT_FALSE(root->children.empty());

    std::set<std::string> used;  // attribute names seen, "Element.Attribute"
    auto checkEntry = [&](const XmlElement& e) {
        for (auto& [k, v] : e.attributes) used.insert(e.name + "." + k);
        std::string fault;
        for (const std::string& clip : Expand(e, fault)) ExpectPlayable(Clip("Sounds/" + clip));
        EXPECT_TRUE(fault.empty()) << fault;
    };
    for (const XmlElement& group : root->children) {
        SCOPED_TRACE(group.name);
        EXPECT_FALSE(group.children.empty());
        for (const XmlElement& entry : group.children) {
            if (entry.name == "Sound") {
                checkEntry(entry);
                EXPECT_FALSE(entry.children.empty()) << "a Sound without Anim sounds nowhere";
                for (const XmlElement& anim : entry.children) {
                    EXPECT_EQ(anim.name, "Anim");
                    EXPECT_TRUE(anim.Attr("Name") && anim.Attr("Delay")) << "Anim needs Name and Delay";
                    for (auto& [k, v] : anim.attributes) used.insert("Anim." + k);
                }
            } else if (entry.name == "SoundBlend") {
                EXPECT_TRUE(entry.Attr("Name")) << "SoundBlend needs Name";
                for (auto& [k, v] : entry.attributes) used.insert("SoundBlend." + k);
                for (const XmlElement& part : entry.children) {
                    EXPECT_EQ(part.name, "SoundPart");
                    checkEntry(part);
                }
            } else {
                ADD_FAILURE() << "unexpected element " << entry.name;
            }
        }
    }
    // The catalogue is the sound-debug reload's test bed: every attribute the reader knows is used.
    for (const char* attr :
         {"Name", "SoundSet", "Loop", "Blend", "BlendIn", "Duration", "EndOnIdle", "Sufix"}) {
        EXPECT_TRUE(used.count(std::string("Sound.") + attr)) << "Sound." << attr;
        EXPECT_TRUE(used.count(std::string("SoundPart.") + attr)) << "SoundPart." << attr;
    }
    for (const char* attr :
         {"SoundPart.Delay", "Anim.Name", "Anim.Delay", "SoundBlend.Name", "SoundBlend.TimeShift"})
        EXPECT_TRUE(used.count(attr)) << attr;
}

TEST(SoundCatalogue, ReaderRejectsBrokenXml) {
    // The checker above is only as good as its reader.
    const std::vector<std::string> broken = {"<a><b></a>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>",
                                             "<a>",        "<a/><b/>", "<a x=\"1/>"};
    for (const std::string& xml : broken) {
        std::string why;
        EXPECT_FALSE(XmlReader(xml).Document(why)) << xml;
    }
    std::string why;
    EXPECT_TRUE(XmlReader("<?xml version=\"1.0\"?><!-- c --><a k='v'><b/>text<!-- c --></a>").Document(why))
        << why;
}

}  // namespace
}  // namespace content_test
