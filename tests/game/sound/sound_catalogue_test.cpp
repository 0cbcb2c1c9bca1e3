// The sound catalogue: variant ranges, attribute order, blends, merging, queries and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game/sound/sound_test_util.hpp"

using game::SoundController;
using sound_test::Clip;

namespace {

// Feeds XML text straight to ReadCatalogue, with no files involved. Both helpers look up with
// at(), so a group or animation that was not created throws and fails the test instead of quietly
// adding an empty entry.
class CatalogueTest : public sound_test::SoundFixture {
  protected:
    // Keeps the catalogue's own order, so a comparison with this list checks the order of the
    // variants as well as their names.
    std::vector<std::string> Names(const std::string& group, const std::string& anim) {
        std::vector<std::string> out;
        for (auto& s : Sound()->soundsByAnimal.at(group).sounds.at(anim).soundsByAnim)
            out.push_back(s->myName);
        return out;
    }
    // The reference points into the live catalogue. Take what is needed from it before the next
    // read, which may replace the group.
    const SoundController::GroupAnimSoundData& Anim(const std::string& group, const std::string& anim) {
        return Sound()->soundsByAnimal.at(group).sounds.at(anim);
    }
};

// One Sufix attribute and the names it must give for a sound named X, in order. An empty list
// means that the range yields no variant.
struct RangeCase {
    const char* sufix;
    std::vector<std::string> names;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "Sufix=\"" << c.sufix << "\"";
}

// The fixture already brings in testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class SufixRanges : public CatalogueTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SufixRanges, ExpandIntoNumberedVariants) {
    std::string xml = std::string("<S><G><Sound Name=\"X\" Sufix=\"") + GetParam().sufix +
                      "\"><Anim Name=\"a\" Delay=\"0\"/></Sound></G></S>";
    // Has to be an ASSERT: after a failed read the lookup in Names would throw and hide the real
    // cause.
    ASSERT_TRUE(Sound()->ReadCatalogue(xml, "test"));
    // For "3-1" this also shows that the animation itself exists, since at() would throw if an
    // empty range created nothing.
    EXPECT_EQ(Names("G", "a"), GetParam().names);
}

// The first bound sets the padding: "01-03" keeps two digits, while "1-12" goes from X9 to X10
// with no zeros in front. "08-11" crosses from a padded number to one that fills the width by
// itself. "5-5" shows that both ends are included, and "3-1" that a reversed range is accepted but
// empty.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SufixRanges,
    ::testing::Values(RangeCase{"1-3", {"X1", "X2", "X3"}}, RangeCase{"01-03", {"X01", "X02", "X03"}},
                      RangeCase{"08-11", {"X08", "X09", "X10", "X11"}},
                      RangeCase{"1-12",
                                {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9", "X10", "X11", "X12"}},
                      RangeCase{"5-5", {"X5"}}, RangeCase{"3-1", {}}),
    // "01-03" names the case "01_to_03".
    [](const auto& info) {
        // A dash is not allowed in a GoogleTest case name. Each Sufix in the list must contain
        // one, because replace throws when find returns npos. The names must also stay distinct
        // from one another.
        std::string name = info.param.sufix;
        return name.replace(name.find('-'), 1, "_to_");
    });

TEST_F(CatalogueTest, WithoutARangeOneVariantWithTheBareName) {
    ASSERT_TRUE(Sound()->ReadCatalogue(
        "<S><G><Sound Name=\"X\"><Anim Name=\"a\" Delay=\"0\"/></Sound></G></S>", "t"));
    // No number is appended here, unlike a range of a single value such as "5-5", which gives X5.
    EXPECT_EQ(Names("G", "a"), std::vector<std::string>{"X"});
}

// Blend alone also sets blendIn, and an explicit BlendIn wins wherever it stands. The two middle
// cases hold the same attributes in opposite order, so a reader that lets a later Blend overwrite
// BlendIn fails the first of them. With neither attribute blendIn stays at -1.
TEST_F(CatalogueTest, BlendAndBlendInInEitherOrder) {
    struct {
        const char* attrs;
        float blend, blendIn;
    } cases[] = {{"Blend=\"0.5\"", 0.5f, 0.5f},
                 {"BlendIn=\"0.2\" Blend=\"0.5\"", 0.5f, 0.2f},
                 {"Blend=\"0.5\" BlendIn=\"0.2\"", 0.5f, 0.2f},
                 {"", 0.0f, -1.0f}};
    // The same group is read four times into one catalogue. Entry 0 belongs to the current case
    // only because a new read replaces the group instead of adding to it.
    for (auto& c : cases) {
        std::string xml = std::string("<S><G><Sound Name=\"X\" ") + c.attrs +
                          "><Anim Name=\"a\" Delay=\"0\"/></Sound></G></S>";
        ASSERT_TRUE(Sound()->ReadCatalogue(xml, "t"));
        auto s = Anim("G", "a").soundsByAnim.at(0);
        EXPECT_FLOAT_EQ(s->blend, c.blend) << c.attrs;
        EXPECT_FLOAT_EQ(s->blendIn, c.blendIn) << c.attrs;
    }
}

TEST_F(CatalogueTest, EveryFieldOfAnEntry) {
    // Registered before the read, because the entry's clip is looked up while the catalogue is
    // read. The path is "Sounds/" plus the Name plus the number: Taxi/Run with 03 gives
    // Sounds/Taxi/Run03.
    auto clip = Clip("Sounds/Taxi/Run03");
    // The Delay of 9 on the Sound, the attribute Unknown and the child Other are there to be
    // passed over: the read must still succeed and none of them may reach the entry.
    ASSERT_TRUE(Sound()->ReadCatalogue(
        "<S><Taxi><Sound Name=\"Taxi/Run\" Sufix=\"03-03\" SoundSet=\"4\" Loop=\"1\" EndOnIdle=\"1\" "
        "Duration=\"2.5\" "
        "Delay=\"9\" Unknown=\"x\"><Anim Name=\"run\" Delay=\"0.25\"/><Other/></Sound></Taxi></S>",
        "t"));
    auto s = Anim("Taxi", "run").soundsByAnim.at(0);
    EXPECT_EQ(s->audioClip, clip);
    EXPECT_EQ(s->myName, "Taxi/Run03");
    EXPECT_EQ(s->soundSet, 4);
    EXPECT_TRUE(s->isloop);
    EXPECT_TRUE(s->isEndOnIdle);
    EXPECT_FLOAT_EQ(s->duration, 2.5f);
    EXPECT_FLOAT_EQ(s->delay, 0.25f) << "a Sound's delay comes from its Anim";
    // The cache key is the path without an extension, and it holds the very clip that the entry
    // uses.
    EXPECT_EQ(Sound()->loadedClips.at("Sounds/Taxi/Run03"), clip);
}

// Each pair of animation and variant needs an entry of its own: X1 has to carry delay 0 under a
// and 1.5 under b, which one shared entry could not do.
TEST_F(CatalogueTest, OneSoundInSeveralAnimationsWithTheirOwnDelays) {
    ASSERT_TRUE(
        Sound()->ReadCatalogue("<S><G><Sound Name=\"X\" Sufix=\"1-2\"><Anim Name=\"a\" Delay=\"0\"/>"
                               "<Anim Name=\"b\" Delay=\"1.5\"/></Sound></G></S>",
                               "t"));
    for (auto& s : Anim("G", "a").soundsByAnim) EXPECT_FLOAT_EQ(s->delay, 0);
    // Checked first, since the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(Anim("G", "b").soundsByAnim.size(), 2u);
    for (auto& s : Anim("G", "b").soundsByAnim) EXPECT_FLOAT_EQ(s->delay, 1.5f);
}

TEST_F(CatalogueTest, AMissingClipIsReportedAndKeptEmpty) {
    ASSERT_TRUE(
        Sound()->ReadCatalogue("<S><G><Sound Name=\"Nope\" Sufix=\"1-1\"><Anim Name=\"a\" Delay=\"0\"/>"
                               "<Anim Name=\"b\" Delay=\"0\"/></Sound></G></S>",
                               "t"));
    // The entry stays in the list with a null clip, so code that plays a sound must be ready for
    // one.
    EXPECT_FALSE(Anim("G", "a").soundsByAnim.at(0)->audioClip);
    // Two, because the two animations each build their own entry for Nope1 and each reports the
    // missing clip, although the lookup result is stored after the first.
    EXPECT_EQ(Logged("error", "audio source [Sounds/Nope1.wav] not found"), 2);
    EXPECT_TRUE(Sound()->loadedClips.count("Sounds/Nope1")) << "the empty result is kept";
}

TEST_F(CatalogueTest, BlendsShareTheAnimationAndKeepEmptyParts) {
    // The Sound and both blends are named "go" and so fill one animation record: the Sound goes to
    // soundsByAnim, each SoundPart to a list of its own in queueByAnim. P has two variants, Q none
    // and R one.
    ASSERT_TRUE(Sound()->ReadCatalogue(
        "<S><G><Sound Name=\"S\"><Anim Name=\"go\" Delay=\"0\"/></Sound>"
        "<SoundBlend Name=\"go\" TimeShift=\"0.2\"><SoundPart Name=\"P\" Sufix=\"1-2\" Delay=\"0.8\" "
        "Blend=\"0.4\"/>"
        "<SoundPart Name=\"Q\" Sufix=\"3-1\"/><SoundPart Name=\"R\" Delay=\"0.1\"/></SoundBlend>"
        "<SoundBlend Name=\"go\" TimeShift=\"-0.4\"/></G></S>",
        "t"));
    const auto& go = Anim("G", "go");
    EXPECT_EQ(go.soundsByAnim.size(), 1u);
    // All three come from the first blend. The second has no parts, so it adds no list and takes
    // none away.
    ASSERT_EQ(go.queueByAnim.size(), 3u);
    EXPECT_EQ(go.queueByAnim[0].size(), 2u);
    // A SoundPart carries its own Delay, whereas a Sound takes it from the Anim child.
    EXPECT_FLOAT_EQ(go.queueByAnim[0][1]->delay, 0.8f);
    EXPECT_TRUE(go.queueByAnim[1].empty()) << "a reversed range leaves its part in place";
    EXPECT_FLOAT_EQ(go.queueDelay, -0.4f) << "a later blend of the same animation overwrites the shift";

    // The queue starts with an entry given 0.5, which lies between R's delay of 0.1 and P's of
    // 0.8. The result must then read R, before, P, so the whole list is ordered by delay and not
    // just the new entries.
    SoundController::SoundQueue queue{
        std::make_shared<SoundController::SoundInfo>(nullptr, "before", 0, 0, -1, false, 0.5f, false, 0)};
    // A value the catalogue never holds, so a shift that was left unwritten would show.
    float shift = 99;
    auto single = Sound()->GetSounds("G", "go", queue, shift);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->myName, "S");
    EXPECT_FLOAT_EQ(shift, -0.4f);
    // One entry already present, one variant from P and one from R make three; Q has nothing to
    // give.
    ASSERT_EQ(queue.size(), 3u) << "appended to what the list held; the empty part is skipped";
    EXPECT_EQ(queue[0]->myName, "R");
    EXPECT_EQ(queue[1]->myName, "before");
    // Only one of P's two variants is taken for each query, and the test accepts either because
    // the choice is not fixed.
    EXPECT_TRUE(queue[2]->myName == "P1" || queue[2]->myName == "P2");
}

TEST_F(CatalogueTest, UnknownGroupsAndAnimationsAnswerNothing) {
    // The reversed range makes the group and the animation without any variant, which the last
    // lookup below needs.
    ASSERT_TRUE(Sound()->ReadCatalogue(
        "<S><G><Sound Name=\"X\" Sufix=\"3-1\"><Anim Name=\"a\" Delay=\"0\"/></Sound></G></S>", "t"));
    EXPECT_TRUE(Sound()->HaveSounds("G"));
    EXPECT_FALSE(Sound()->HaveSounds("H"));
    SoundController::SoundQueue queue;
    // Starts away from zero, so that the check below proves the shift is reset even when the group
    // is unknown.
    float shift = 5;
    EXPECT_FALSE(Sound()->GetSounds("H", "a"));
    EXPECT_FALSE(Sound()->GetSounds("H", "a", queue, shift));
    EXPECT_EQ(shift, 0);
    EXPECT_FALSE(Sound()->GetSounds("G", "missing", queue, shift));
    EXPECT_FALSE(Sound()->GetSounds("G", "a")) << "the animation exists but has no variant";
    // None of the failed queries may leave anything in the caller's list.
    EXPECT_TRUE(queue.empty());
}

TEST_F(CatalogueTest, AFaultStopsTheReadKeepingTheGroupsBeforeIt) {
    struct {
        const char* name;
        // XML placed inside the Bad group. Each text is well formed, so the fault lies in the
        // content and not in the parsing.
        const char* bad;
    } cases[] = {
        {"AnimWithoutDelay", "<Sound Name=\"X\"><Anim Name=\"a\"/></Sound>"},
        {"AnimWithoutName", "<Sound Name=\"X\"><Anim Delay=\"0\"/></Sound>"},
        {"BlendWithoutName", "<SoundBlend/>"},
        {"NotANumber", "<Sound Name=\"X\" Duration=\"soon\"><Anim Name=\"a\" Delay=\"0\"/></Sound>"},
        {"NaN", "<Sound Name=\"X\"><Anim Name=\"a\" Delay=\"nan\"/></Sound>"},
        {"SufixWithoutDash", "<Sound Name=\"X\" Sufix=\"12\"><Anim Name=\"a\" Delay=\"0\"/></Sound>"},
        {"HugeRange", "<Sound Name=\"X\" Sufix=\"0-2000000000\"><Anim Name=\"a\" Delay=\"0\"/></Sound>"},
        {"NumberTooBig",
         "<Sound Name=\"X\" SoundSet=\"99999999999\"><Anim Name=\"a\" Delay=\"0\"/></Sound>"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one catalogue. Without this the Good group of an earlier case would
        // satisfy the check even if the current read had kept nothing.
        Sound()->soundsByAnimal.clear();
        // Good ends before the fault and Later begins after it. An empty element is enough to
        // create a group, as the file tests show with Plain, so the absence of Later proves that
        // the read stopped.
        std::string xml =
            std::string("<S><Good><Sound Name=\"X\"><Anim Name=\"a\" Delay=\"0\"/></Sound></Good><Bad>") +
            c.bad + "</Bad><Later/></S>";
        EXPECT_FALSE(Sound()->ReadCatalogue(xml, "t"));
        EXPECT_TRUE(Sound()->HaveSounds("Good"));
        // The group in which the fault occurs is not kept in part either. For HugeRange this also
        // means the range is refused and not expanded into two billion names.
        EXPECT_FALSE(Sound()->HaveSounds("Bad"));
        EXPECT_FALSE(Sound()->HaveSounds("Later"));
    }
}

TEST_F(CatalogueTest, MalformedOrBinaryTextsAddNothing) {
    std::string binary;
    // 131 is odd, so the sequence 0, 131, 6, 137 and so on passes through all 256 byte values
    // before it repeats. The text therefore contains zero bytes, starting with its first, and is
    // the same in every run.
    for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 131) % 256);
    // "<S><G>" opens a group but never closes it. Unlike a fault in well-formed text, which keeps
    // the earlier groups, a text that does not parse must add nothing.
    for (const std::string& text : {std::string("<S><G>"), binary, std::string("not xml at all")}) {
        EXPECT_FALSE(Sound()->ReadCatalogue(text, "t"));
        EXPECT_TRUE(Sound()->soundsByAnimal.empty());
    }
}

// ReloadXML with files in a data folder.
class CatalogueFileTest : public sound_test::SoundFixture {
  protected:
    // Static because it is called while the base class is being constructed, before this object's
    // own members exist.
    static engine::EngineConfig Config(const std::filesystem::path& dir) {
        engine::EngineConfig c;
        c.dataDir = dir.string();
        c.language = "English";
        return c;
    }
    // Delegates so that Dir() runs once and the same path reaches both the base and dir_. A second
    // call would empty the folder again.
    CatalogueFileTest() : CatalogueFileTest(Dir()) {}
    // Bases are initialised before members, so Config(dir) reads the path before it is moved into
    // dir_.
    explicit CatalogueFileTest(std::filesystem::path dir) : SoundFixture(Config(dir)), dir_(std::move(dir)) {}
    // Runs before the destructor of SoundFixture, so the folder goes while the base fixture still
    // exists.
    ~CatalogueFileTest() override { std::filesystem::remove_all(dir_); }
    // Puts the test's name in the path so that tests running side by side do not share a folder.
    static std::filesystem::path Dir() {
        auto d =
            std::filesystem::temp_directory_path() /
            ("vroom_cat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted run may have left, since an old catalogue there would change
        // the result.
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d / "Sounds");
        return d;
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the next ReloadXML. Writing the same name again replaces the whole content.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "Sounds" / name) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(CatalogueFileTest, TheGeneralFileIsReadEveryTimeAndReplacesItsGroups) {
    Write("Sound.xml", "<S><A><Sound Name=\"X\"><Anim Name=\"one\" Delay=\"0\"/></Sound></A></S>");
    Sound()->ReloadXML();
    EXPECT_TRUE(Sound()->soundsByAnimal.at("A").sounds.count("one"));
    Write("Sound.xml", "<S><A><Sound Name=\"X\"><Anim Name=\"two\" Delay=\"0\"/></Sound></A></S>");
    // An empty scene name must act like none at all: the general file is read again and no
    // supplement is looked for.
    Sound()->ReloadXML("");
    EXPECT_FALSE(Sound()->soundsByAnimal.at("A").sounds.count("one")) << "the group is replaced whole";
    EXPECT_TRUE(Sound()->soundsByAnimal.at("A").sounds.count("two"));
}

TEST_F(CatalogueFileTest, TheLanguageFileIsPreferredAndASceneSupplementIsReadOnce) {
    // Each file defines a group that the other lacks, so the checks below tell which of the two
    // was read. Plain must be absent: the language file takes the place of the general one and
    // does not add to it.
    Write("Sound.xml", "<S><Plain/></S>");
    Write("Sound_English.xml", "<S><English/></S>");
    Sound()->ReloadXML();
    EXPECT_TRUE(Sound()->HaveSounds("English"));
    EXPECT_FALSE(Sound()->HaveSounds("Plain"));

    // The supplement's name is Sound, an underscore, the scene and .xml; the underscore is also
    // part of the key in loadedScenes.
    Write("Sound_Farm.xml", "<S><Cow/></S>");
    Sound()->ReloadXML("Farm");
    EXPECT_TRUE(Sound()->HaveSounds("Cow"));
    EXPECT_EQ(Sound()->loadedScenes.at("_Farm"), "_Farm");
    // Erased so that a second read of the supplement would be visible by bringing the group back.
    Sound()->soundsByAnimal.erase("Cow");
    Sound()->ReloadXML("Farm");
    EXPECT_FALSE(Sound()->HaveSounds("Cow")) << "read once per run";
}

TEST_F(CatalogueFileTest, AHugeOrMissingCatalogueIsRefusedWithAMessage) {
    // The folder exists but holds no catalogue yet.
    Sound()->ReloadXML();
    EXPECT_EQ(Logged("warning", "no sound catalogue"), 1);
    std::ofstream(dir_ / "Sounds" / "Sound.xml").close();
    Sound()->ReloadXML();
    EXPECT_EQ(Logged("warning", "is empty"), 1) << "an empty file is read and named, not missing";
    // The log counts add up over the test, so a count still at 1 means that the empty file did not
    // raise the missing-file warning again.
    EXPECT_EQ(Logged("warning", "no sound catalogue"), 1);
    // One byte over the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(dir_ / "Sounds" / "Sound.xml", SoundController::kMaxCatalogueBytes + 1);
    Sound()->ReloadXML();
    EXPECT_EQ(Logged("error", "is not read"), 1);
    EXPECT_TRUE(Sound()->soundsByAnimal.empty());
    Sound()->ReloadXML("../x");
    EXPECT_TRUE(Sound()->loadedScenes.empty()) << "a scene name that leaves the folder is refused";
}

TEST_F(CatalogueFileTest, DiskReloadReplacesClipsAndRefusesASecondRunInFlight) {
    sound_test::Clip("Sounds/Y");  // registered, so the catalogue's clip exists
    // At 44100 samples a second, 4410 samples last a tenth of a second.
    std::vector<float> samples(4410, 0.2f);
    // A loose file for X only.
    {
        // Binary mode keeps line-ending translation out of the data. The stream lives in this
        // block only, so the file is flushed and closed before the reload reads it.
        std::ofstream f(dir_ / "Sounds" / "X.wav", std::ios::binary);
        // Writes the number's bytes as they lie in memory. WAV fields are little-endian, so this
        // works on a little-endian machine.
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk,
        // 8 for the data header and 8820 of samples, 8856 in all.
        u32(36 + 2 * 4410);
        f.write("WAVEfmt ", 8);
        u32(16);
        // Format 1 is plain PCM, and the next field is a single channel.
        u16(1);
        u16(1);
        u32(44100);
        // Bytes per second: 44100 samples of 2 bytes each. The rate, the 2-byte frame and the 16
        // bits must agree with one another.
        u32(88200);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(2 * 4410);
        // 0.2 becomes 6553. The cast goes through int16_t first because converting a negative
        // float straight to an unsigned type is undefined.
        for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(s * 32767)));
    }
    ASSERT_TRUE(
        Sound()->ReadCatalogue("<S><G><Sound Name=\"X\"><Anim Name=\"a\" Delay=\"0\"/></Sound>"
                               "<SoundBlend Name=\"a\"><SoundPart Name=\"Y\"/></SoundBlend></G></S>",
                               "t"));
    Sound()->ReloadAllSoundsFromDisk();
    // Counts the loads still running, one for X and one for Y. The second call must be refused
    // while it is above zero.
    EXPECT_EQ(Sound()->debugCount, 2);
    Sound()->ReloadAllSoundsFromDisk();
    EXPECT_EQ(Logged("error", "SOUNDS STILL LOADING. WHAIT..."), 1);
    Frames(2);
    EXPECT_EQ(Sound()->debugCount, 0);
    auto x = Sound()->soundsByAnimal.at("G").sounds.at("a").soundsByAnim.at(0);
    // X was never registered, so its clip can only have come from the loose file.
    ASSERT_TRUE(x->audioClip);
    EXPECT_EQ(x->audioClip->frames(), 4410);
    // Y had a registered clip before the reload, so a null here shows that the failed load
    // replaced it.
    auto y = Sound()->soundsByAnimal.at("G").sounds.at("a").queueByAnim.at(0).at(0);
    EXPECT_FALSE(y->audioClip) << "no loose file: the clip is emptied, as after any error";
    EXPECT_EQ(Logged("error", "SOUNDS ERROR : "), 1);
}

}  // namespace

namespace {

// Reads the game's real data folder, whose path the build supplies as VROOM_DATA_DIR, so a broken
// or missing sound in the shipped files fails here.
class ShippedCatalogueTest : public sound_test::SoundFixture {
  protected:
    static engine::EngineConfig Data() {
        engine::EngineConfig c;
        c.dataDir = VROOM_DATA_DIR;
        c.language = "English";
        return c;
    }
    ShippedCatalogueTest() : SoundFixture(Data()) {}
};

TEST_F(ShippedCatalogueTest, TheGamesCatalogueReadsWholeWithEveryClip) {
    Sound()->ReloadXML();
    // The message is evaluated only when the check fails, which is why back() is not reached on a
    // passing run.
    EXPECT_TRUE(Events("log", "error").empty()) << engine::EventLog::Get().Lines().back();
    EXPECT_TRUE(Sound()->HaveSounds("Taxi"));
    // Passing a queue and a shift picks the overload that also gathers blend parts; the test then
    // looks at the single sound only.
    SoundController::SoundQueue queue;
    float shift = 0;
    auto single = Sound()->GetSounds("Taxi", "action", queue, shift);
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->audioClip);
}

}  // namespace
