/*
 * Checks the small helpers under the game code: raising callback lists, recycling objects through
 * pools, formatting numbers, testing flags, searching the hierarchy and reading text with a
 * language variant. Tests that need a scene or a data directory create their own Engine first; the
 * callback and number tests run without one. The pool test registers a template and resets the
 * resources at its end, and the file test works in a scratch directory that it removes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/scene/resources.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/Pools.hpp"
#include "game/core/UtilsS.hpp"
#include "tests/support/recorder.hpp"
#include "tests/support/scratch_dirs.hpp"

using namespace engine;
using namespace game;

TEST(GameEvents, RaisesSubscribersInOrderAndIgnoresEmptyLists) {
    CallbackList<int, std::string> list;
    GameEvents::Send(list, 1, std::string("x"));  // empty: nothing happens
    std::vector<std::string> seen;
    // Only the addresses of these two serve, as the keys a subscriber is added and removed under;
    // their values are not read.
    int a = 0, b = 0;
    list.Add(&a, [&](int v, std::string s) { seen.push_back("a" + std::to_string(v) + s); });
    list.Add(&b, [&](int v, std::string s) { seen.push_back("b" + std::to_string(v) + s); });
    list.Remove(&seen);  // not subscribed: unchanged
    EXPECT_EQ(list.size(), 2u);
    GameEvents::Send(list, 3, std::string("!"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a3!", "b3!"}));

    // A subscriber removing another while the list is raised does not change that raise.
    CallbackList<> plain;
    int calls = 0;
    plain.Add(&a, [&] {
        ++calls;
        plain.Remove(&b);
    });
    plain.Add(&b, [&] { ++calls; });
    // The first raise calls both, though the first subscriber removes the second on the way: 2
    // calls. The next raise finds only the first: 3 in all.
    GameEvents::Send(plain);
    EXPECT_EQ(calls, 2);
    GameEvents::Send(plain);
    EXPECT_EQ(calls, 3);
}

namespace {
class Item : public Component {
    ENGINE_COMPONENT(Item)
};
using ItemPool = PoolObject<Item>;
}  // namespace

TEST(Pools, ReuseFirstInFirstOutAndKeepAtMostPoolSize) {
    Engine e;
    Resources::RegisterTemplate("Test/Item", [](GameObject& root) { root.AddComponent<Item>(); });
    Item* templ = Resources::Load("Test/Item")->GetComponent<Item>();
    GameObject* holder = GameObject::Create("Holder");
    GameObject* elsewhere = GameObject::Create("Elsewhere");

    auto* empty = holder->AddComponent<ItemPool>();
    empty->poolSize = 0;
    empty->FillPool(0, &holder->transform(), templ);
    Item* made = empty->GetObject(&elsewhere->transform());
    ASSERT_TRUE(made) << "an empty pool makes a copy even with size 0";
    EXPECT_EQ(made->transform().parent(), &elsewhere->transform());
    EXPECT_TRUE(made->gameObject().GetComponent<TemplateRef>());
    // The raw pointer must not be used once the copy is destroyed; the Ref turns false instead, so
    // it can still be asked after the frame.
    Ref<Item> madeRef(made);
    empty->AddToPool(made);
    testing_support::StepFrames(e);
    EXPECT_FALSE(madeRef) << "returned beyond the limit: destroyed";

    auto* pool = ItemPool::MakePool(2, *holder, &holder->transform(), templ, 2);
    ASSERT_EQ(pool->pool.size(), 2u);
    Item* first = pool->pool.front().get();
    EXPECT_FALSE(first->gameObject().activeSelf());
    Item* got = pool->GetObject(&elsewhere->transform());
    EXPECT_EQ(got, first) << "oldest first";
    EXPECT_TRUE(got->gameObject().activeSelf());
    EXPECT_EQ(got->transform().parent(), &holder->transform()) << "a reused copy keeps its parent";

    PoolList<ItemPool, Item> list(std::vector<Item*>{templ}, *holder, 1, 5);
    EXPECT_EQ(list.Length(), 1);
    // The object came from the pool above, not from this list, and the lookup still answers with
    // the list's pool for the same template.
    EXPECT_EQ(list.GetPoolByObject(got->gameObject()), list.GetPool(0));
    Item other;
    // An unknown template gives the length, one past the last valid index (here 1), so a caller
    // must compare before using the result.
    EXPECT_EQ(list.GetPoolIDByTemplate(&other), list.Length());
    Resources::Reset(true);
}

TEST(UtilsS, NumbersTextsAndFlags) {
    // Seconds and hundredths, with no carry into minutes: 125.25 stays 125 seconds and 25
    // hundredths.
    EXPECT_EQ(UtilsS::floatToStringTime(5.5f), "05:50");
    EXPECT_EQ(UtilsS::floatToStringTime(125.25f), "125:25");
    struct SecondCase {
        float in;
        const char* out;
    };
    // Minutes and seconds without zero padding. Halves round to the even second before the split:
    // 59.5 becomes 60 and carries to 1:0, while 58.5 becomes 58.
    for (auto c : {SecondCase{65, "1:5"}, SecondCase{59.5f, "1:0"}, SecondCase{58.5f, "0:58"}})
        EXPECT_EQ(UtilsS::floatToStringSecondTime(c.in), c.out) << c.in;
    EXPECT_EQ(UtilsS::floatToStringSecondTime(NAN), "0:0");
    // Converting a float beyond the integer range is undefined in C++, so only the sign of the
    // text is checked here, not its digits.
    for (float huge : {1e30f, INFINITY}) {
        std::string t = UtilsS::floatToStringSecondTime(huge);
        EXPECT_EQ(t.find('-'), std::string::npos) << t;
        EXPECT_EQ(UtilsS::floatToStringSecondTime(-huge).front(), '-');
    }
    EXPECT_FLOAT_EQ(UtilsS::RoundToHalf(1.25f), 1.0f);  // 2.5 rounds to the even 2
    EXPECT_FLOAT_EQ(UtilsS::RoundToHalf(1.3f), 1.5f);
    // The fraction is cut, not rounded: 0.5 * 255 = 127.5 gives 0x7F.
    EXPECT_EQ(UtilsS::createRGB(1.0f, 0.5f, 0.0f), 0xFF7F00);
    EXPECT_EQ(UtilsS::createRGB(NAN, 1e30f, -1e30f), 0x00FF00) << "channels outside 0 ... 1 are clamped";
    // Integer channels keep their low byte instead of being clamped: 0x134 gives 0x34, not 0xFF.
    EXPECT_EQ(UtilsS::createRGB(0x12, 0x134, 0x56), 0x123456);
    Color c = UtilsS::ToColor(0xFF8000);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    // 5 is binary 101 and 6 is 110: HasFlag needs every bit of the mask, IsOneOfFlag is content
    // with the shared 4.
    EXPECT_TRUE(UtilsS::HasFlag(5, 4));
    EXPECT_FALSE(UtilsS::HasFlag(5, 6));
    EXPECT_TRUE(UtilsS::IsOneOfFlag(5, 6));
    EXPECT_TRUE(UtilsS::IsNotOneOfFlag(5, 2));
    // 1 with 6 added is 7; taking 2 away leaves 5.
    int f = 1;
    UtilsS::AddFlag(f, 6);
    UtilsS::RemoveFlags(f, 2);
    EXPECT_EQ(f, 5);
}

TEST(UtilsS, HierarchySearchAndBounds) {
    Engine e;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    // The chain is Root, A, B, Deep, with the Item on A, so the parent search has to climb past B.
    GameObject* deep = GameObject::Create("Deep", &GameObject::Create("B", &a->transform())->transform());
    a->AddComponent<Item>();
    EXPECT_EQ(UtilsS::FindDeepChild(root->transform(), "Deep"), &deep->transform());
    EXPECT_EQ(UtilsS::FindDeepChild(root->transform(), "A/B"), deep->transform().parent());
    EXPECT_EQ(UtilsS::FindDeepChild(root->transform(), "Nope"), nullptr);
    EXPECT_EQ(UtilsS::FindParent<Item>(deep->transform()), a->GetComponent<Item>());

    root->transform().SetLocalEulerAngles({0, 0, 90});
    auto* box = root->AddComponent<BoxCollider2D>();
    box->size = {4, 2};
    // Extents are half sizes: 4 by 2 gives 2 and 1, which the turn makes 1 and 2.
    Bounds b = UtilsS::GetWorldBounds(root->transform(), *box);
    EXPECT_NEAR(b.extents.x, 1, 1e-5) << "a quarter turn swaps width and height";
    EXPECT_NEAR(b.extents.y, 2, 1e-5);
}

TEST(UtilsS, ReadFilePrefersTheLanguageVariant) {
    auto dir = testing_support::ScratchDir("readfile");
    std::filesystem::create_directories(dir / "Sounds");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read. Opening truncates, so writing a name again replaces its text.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / "Sounds" / name) << text; };
    write("Sound.xml", "plain");
    EngineConfig config;
    config.dataDir = dir.string();
    config.language = "English";
    Engine e(config);
    // The second argument allows the language variant; with none written yet, the plain file
    // answers.
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", true, ".xml"), "plain");
    write("Sound_English.xml", "");
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", true, ".xml"), "plain") << "an empty variant falls back";
    write("Sound_English.xml", "english");
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", true, ".xml"), "english");
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", false, ".xml"), "plain");
    std::filesystem::remove(dir / "Sounds" / "Sound.xml");
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", true, ".xml"), "english") << "the variant needs no plain file";
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", false, ".xml"), std::nullopt)
        << "the failed fallback reaches the caller";
    write("Sound.xml", "");
    EXPECT_EQ(UtilsS::ReadFile("Sounds/Sound", false, ".xml"), "") << "an empty file is read, not a failure";
    // Starts non-empty so that the clearing on failure shows.
    std::string out = "x";
    EXPECT_FALSE(UtilsS::CheckFileByPath((dir / "missing.txt").string(), out));
    EXPECT_EQ(out, "");
    std::filesystem::remove_all(dir);
}
