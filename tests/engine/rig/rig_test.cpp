/*
 * Tests rigs from JSON text to drawn quads. The fixture parses one truck rig, gives it to an
 * AnimationState and logs that state's track events as text lines, which Run tags with the time of
 * each step, so playback tests compare whole event lists. Other tests pose a Skeleton directly:
 * setup pose first, then an animation applied at a time, then a world update, and only then are
 * bones and slots read. The last ones put a SkeletonAnimation and a SkeletonDrawer on a game
 * object and check slot positions, collected batches and the stamp that moves when those batches
 * change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/rig/animation_state.hpp"
#include "engine/rig/rig_data.hpp"
#include "engine/rig/skeleton.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/rig/skeleton_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// A truck: a body bone with a wheel under it; "action" lasts 0.5 s, "idle" 1 s.
const char* kTruck = R"({
  "name": "Truck",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "wheel", "parent": "body", "x": 2, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body", "color": "#ffffff"},
    {"name": "wheel", "bone": "wheel", "attachment": "wheel"}
  ],
  "skins": {
    "default": {"attachments": {
      "body": {"body": {"shape": {"shapes": []}, "x": 0.5}, "dent": {"art": "Art/dent"}},
      "wheel": {"wheel": {"art": "Art/wheel", "scaleX": 2}}
    }},
    "red": {"colors": {"body": "#ff0000"}, "attachments": {"body": {"body": {"art": "Art/red_body"}}}}
  },
  "animations": {
    "idle": {"bones": {"body": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}, {"time": 1, "value": 0}]}}},
    "action": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 2}]},
                "wheel": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}, {"time": 0.5, "x": 3, "y": 3}]}},
      "slots": {"body": {"attachment": [{"time": 0.25, "name": "dent"}],
                         "color": [{"time": 0, "color": "#ffffff"}, {"time": 0.5, "color": "#000000"}]}}
    }
  }
})";

// A failed parse is reported with its reason but does not stop the test, as EXPECT carries on; the
// caller then gets a null rig.
std::shared_ptr<RigData> Truck() {
    auto rig = RigData::Parse(kTruck);
    EXPECT_TRUE(rig) << rig.error();
    return rig.value_or(nullptr);
}

std::string Name(TrackEventType t) {
    return t == TrackEventType::Start ? "start" : t == TrackEventType::Complete ? "complete" : "end";
}

class RigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        rig = Truck();
        state.SetData(rig);
        state.AddListener(
            [this](TrackEventType t, const TrackEntry& e) { events.push_back(Name(t) + ":" + e.animation); });
    }
    void TearDown() override { Log::SetQuiet(false); }
    // Steps of 1/8 s (exact in binary); each event line is tagged with the step's end time.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count, so a quotient a hair too
        // small loses no step: 1.625 s gives 13.5, cut to 13.
        for (int i = 0, n = static_cast<int>(seconds / 0.125f + 0.5f); i < n; ++i) {
            // Only lines added by this step get its time; what was logged before Run, such as the
            // start from SetAnimation, stays untagged in the expected lists.
            size_t before = events.size();
            state.Update(0.125f);
            clock += 0.125f;
            char at[16];
            std::snprintf(at, sizeof at, "@%.3f ", clock);
            for (size_t k = before; k < events.size(); ++k) events[k] = at + events[k];
        }
    }
    Engine engine;
    std::shared_ptr<RigData> rig;
    AnimationState state;
    Lines events;
    float clock = 0;
};

}  // namespace

// Each case plays on track 0 and is judged on its whole event list, so a missing, extra or
// misplaced event fails it. The times follow from action lasting 0.5 s and idle 1 s.
TEST_F(RigTest, SetQueueAndCompleteInOrder) {
    struct Case {
        const char* name;
        std::function<void(AnimationState&)> start;
        float run;
        Lines expected;
    };
    std::vector<Case> cases = {
        {"once, then queued at its end",
         [](AnimationState& s) {
             // Delay 0 waits for the end of the one before: action completes and ends at 0.5, idle
             // starts in the same step and completes 1 s later at 1.5.
             s.SetAnimation(0, "action", false);
             s.AddAnimation(0, "idle", true, 0);
         },
         1.625f,
         {"start:action", "@0.500 complete:action", "@0.500 end:action", "@0.500 start:idle",
          "@1.500 complete:idle"}},
        {"positive delay counts from the start of the one before",
         [](AnimationState& s) {
             s.SetAnimation(0, "action", false);
             s.AddAnimation(0, "idle", true, 0.25f);
         },
         0.375f,
         {"start:action", "@0.250 end:action", "@0.250 start:idle"}},
        {"negative delay starts early",
         [](AnimationState& s) {
             // A negative delay counts back from the end: 0.5 - 0.125 = 0.375, too early for
             // action to complete, so it ends without a complete line.
             s.SetAnimation(0, "action", false);
             s.AddAnimation(0, "idle", true, -0.125f);
         },
         0.5f,
         {"start:action", "@0.375 end:action", "@0.375 start:idle"}},
        {"looping idle requeued after a delay restarts without completing",
         [](AnimationState& s) {
             // The first pass completes at 1 and the switch at 1.375 falls inside the second. The
             // new entry begins at its own time 0, so it completes at 1.375 + 1 = 2.375, not at 2.
             s.SetAnimation(0, "idle", true);
             s.AddAnimation(0, "idle", true, 1.375f);
         },
         2.5f,
         {"start:idle", "@1.000 complete:idle", "@1.375 end:idle", "@1.375 start:idle",
          "@2.375 complete:idle"}},
        {"looping queue of two waits for each pass end",
         [](AnimationState& s) {
             // A looping animation has no end of its own, so delay 0 here means the end of the
             // pass it is in: idle gives way at 1, action at 1.5. The final idle completes at 2.5
             // with no end line, since nothing takes its place.
             s.SetAnimation(0, "idle", true);
             s.AddAnimation(0, "action", false, 0);
             s.AddAnimation(0, "idle", false, 0);
         },
         2.625f,
         {"start:idle", "@1.000 complete:idle", "@1.000 end:idle", "@1.000 start:action",
          "@1.500 complete:action", "@1.500 end:action", "@1.500 start:idle", "@2.500 complete:idle"}},
        {"set replaces: the old one ends, its queue is dropped",
         [](AnimationState& s) {
             // All three calls come before Run, so their lines carry no time. Were the queued
             // action kept, an end and a start at 0.125 would show up; instead the new action
             // plays through to 0.5.
             s.SetAnimation(0, "idle", true);
             s.AddAnimation(0, "action", false, 0.125f);
             s.SetAnimation(0, "action", false);
         },
         0.625f,
         {"start:idle", "end:idle", "start:action", "@0.500 complete:action"}},
    };
    for (Case& c : cases) {
        events.clear();
        clock = 0;
        state.ClearTrack(0);
        // Cleared a second time because ClearTrack may itself report what it stops, and that
        // belongs to the previous case.
        events.clear();
        c.start(state);
        Run(c.run);
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(RigTest, ListenersMaySetAnimationsFromACompletion) {
    // What a character does: an action set looping falls back to the idle after one pass.
    state.OnComplete([this](const TrackEntry& e) {
        if (e.animation == "action") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "action", true);
    Run(0.625f);
    // The completion is logged before the end and start that the callback's own SetAnimation
    // brings about, although both listeners hear the same event.
    EXPECT_EQ(events,
              (Lines{"start:action", "@0.500 complete:action", "@0.500 end:action", "@0.500 start:idle"}));
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animation, "idle");
}

TEST_F(RigTest, UnknownNamesFailSoftly) {
    ASSERT_TRUE(state.SetAnimation(0, "idle", true));
    EXPECT_FALSE(state.SetAnimation(0, "fly", true));
    EXPECT_EQ(state.lastError(), "Animation not found: fly");
    EXPECT_FALSE(state.AddAnimation(0, "fly", true, 0));
    EXPECT_FALSE(state.SetAnimation(1, "idle", true));
    EXPECT_EQ(state.GetCurrent(0)->animation, "idle") << "what played goes on";
    EXPECT_EQ(state.queuedCount(), 0);
    EXPECT_EQ(events, (Lines{"start:idle"}));

    Skeleton sk(rig);
    EXPECT_FALSE(sk.SetSkin("blue"));
    EXPECT_EQ(sk.skinName(), "default");
}

TEST_F(RigTest, PosesBonesAndSlots) {
    Skeleton sk(rig);
    struct Case {
        const char* anim;
        float t;
        float bodyRotation, bodyY, wheelScale;
        const char* bodyAttachment;
        float bodyRed;
    };
    // Keys add to the setup pose and are interpolated in between. For action at 0.2 the way to the
    // 0.5 key is 0.4, so y is 1 + 0.4 * 2 = 1.8 and red falls from 1 to 0.6. The wheel's scale is
    // stepped: it stays 1 until the key at 0.5 is reached, then jumps to 3. The attachment is dent
    // from 0.25 on, which the rows at 0.2 and 0.3 bracket.
    std::vector<Case> cases = {
        {"idle", 0, 0, 1, 1, "body", 1},
        {"idle", 0.25f, 5, 1, 1, "body", 1},
        {"idle", 0.5f, 10, 1, 1, "body", 1},
        {"action", 0.2f, 0, 1.8f, 1, "body", 0.6f},
        {"action", 0.3f, 0, 2.2f, 1, "dent", 0.4f},
        {"action", 0.5f, 0, 3, 3, "dent", 0},
    };
    for (const Case& c : cases) {
        // Each row starts from the setup pose, because action keys no rotation for the body and
        // idle's 10 degrees could otherwise linger from the row before.
        sk.SetToSetupPose();
        ApplyAnimation(*rig->FindAnimation(c.anim), c.t, sk);
        sk.UpdateWorldTransform();
        const BonePose* body = sk.FindBone("body");
        EXPECT_NEAR(body->world.rotation(), c.bodyRotation, 1e-3f) << c.anim << " " << c.t;
        EXPECT_NEAR(body->world.ty, c.bodyY, 1e-4f) << c.anim << " " << c.t;
        EXPECT_NEAR(sk.FindBone("wheel")->world.scale().x, c.wheelScale, 1e-4f) << c.anim << " " << c.t;
        EXPECT_EQ(sk.FindSlot("body")->attachment, c.bodyAttachment) << c.anim << " " << c.t;
        EXPECT_NEAR(sk.FindSlot("body")->color.r, c.bodyRed, 1e-4f) << c.anim << " " << c.t;
    }
    // The wheel hangs 2 along the body's x, turned 90°; its attachment doubles x.
    sk.SetToSetupPose();
    sk.UpdateWorldTransform();
    const SlotPose* wheel = sk.FindSlot("wheel");
    EXPECT_NEAR(wheel->world.tx, 2, 1e-5f);
    EXPECT_NEAR(wheel->world.ty, 1, 1e-5f);
    Vec2 tip = wheel->world.Apply({1, 0});  // x of the attachment: doubled, then turned to +y
    EXPECT_NEAR(tip.x, 2, 1e-5f);
    // The tip goes from (1, 0) to (2, 0) by the attachment's scale, to (0, 2) by the quarter turn
    // and to (2, 3) by the wheel's place at (2, 1).
    EXPECT_NEAR(tip.y, 3, 1e-5f);
    ASSERT_TRUE(wheel->art);
    EXPECT_EQ(wheel->art->art, "Art/wheel");
}

TEST_F(RigTest, SkinsChangeColoursAndShapesWithDefaultsBehind) {
    Skeleton sk(rig);
    EXPECT_EQ(sk.FindSlot("body")->art->art, "") << "inline shape";
    EXPECT_TRUE(sk.FindSlot("body")->art->shape.is_object());
    ASSERT_TRUE(sk.SetSkin("red"));
    EXPECT_EQ(sk.FindSlot("body")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sk.FindSlot("body")->art->art, "Art/red_body");
    EXPECT_EQ(sk.FindSlot("wheel")->art->art, "Art/wheel") << "missing in the skin: from default";
    EXPECT_EQ(rig->skinNames(), (Lines{"default", "red"}));
}

TEST_F(RigTest, DamagedDataIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The texts fail in syntax or in structure. 1e400 is beyond the range of a double and is
    // refused like bad syntax. A parent must come earlier in the list, so one walk in list order
    // meets each parent before its children; here b does exist, only too late.
    std::vector<Case> cases = {
        {"{not json", "not valid JSON"},
        {R"({"bones": [{"name": "a", "x": 1e400}]})", "not valid JSON"},
        {"[1, 2]", "a rig is a JSON object"},
        {R"({"bones": []})", "a rig needs a \"bones\" array with at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bone \"a\": parent \"b\" is not an earlier bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\" is named twice"},
    };
    for (const Case& c : cases) {
        auto rig = RigData::Parse(c.text);
        EXPECT_FALSE(rig) << c.text;
        EXPECT_EQ(rig.error(), c.error) << c.text;
    }
    // Smaller faults are skipped and the rig still loads.
    auto parsed = RigData::Parse(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "zz"}],
        "animations": {"x": {"bones": {"zz": {"rotate": [{"time": 1, "value": 3}]}}}}})");
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<RigData> rig2 = *parsed;
    // The slot's bone zz does not exist, so the slot is dropped, while animation x stays listed
    // although its only track aims at that same bone.
    EXPECT_TRUE(rig2->slots.empty());
    EXPECT_EQ(rig2->animationNames(), (Lines{"x"}));
    EXPECT_EQ(RigData::Load("/nonexistent/rig.json"), nullptr);
}

TEST_F(RigTest, ComponentStepsWithFramesAndPlacesSlotsInTheWorld) {
    GameObject* go = GameObject::Create("Truck");
    go->transform().SetPosition({10, 0, 0});
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->SetData(rig);
    Lines seen;
    anim->state().OnComplete([&](const TrackEntry& e) { seen.push_back(e.animation); });
    ASSERT_TRUE(anim->SetAnimation("action", false));
    // The first frame is at time 0, so 31 frames reach 30/60 = 0.5 s, just the length of action.
    // It completes once and, not looping, holds its last pose and stays the current animation.
    testing_support::StepFrames(engine, 31);
    EXPECT_EQ(seen, (Lines{"action"}));
    EXPECT_EQ(anim->currentAnimation(), "action");
    Vec3 p = anim->SlotWorldMatrix(rig->FindSlot("wheel")).MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(p.x, 12, 1e-4f);
    EXPECT_NEAR(p.y, 3, 1e-4f) << "body raised by 2 at the end of action";
}

// Two 100-unit squares (1 world unit at 100 art units a unit): a red one on the body bone and, by
// resource path, a white one on the wheel bone; a hidden slot and a missing path draw nothing or the
// placeholder.
TEST_F(RigTest, TheDrawerShowsEachSlotsArtWhereItsPoseIsInSlotOrder) {
    auto square = std::make_shared<Art>();
    square->Add(ArtShape::Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}).Fill(Color::White()));
    Resources::Register<Art>("Art/square", square);
    // The name box means something else in each slot: an inline shape for body, a registered path
    // for wheel and a path with nothing behind it for lost. The hidden slot has a box in the skin
    // too, but names no attachment and so shows nothing.
    auto parsed = RigData::Parse(R"({"name": "Squares",
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1},
                {"name": "wheel", "parent": "body", "x": 2, "scaleX": 2}],
      "slots": [{"name": "body", "bone": "body", "attachment": "box", "color": "#ff0000"},
                {"name": "wheel", "bone": "wheel", "attachment": "box"},
                {"name": "hidden", "bone": "root"},
                {"name": "lost", "bone": "root", "attachment": "box"}],
      "skins": {"default": {"attachments": {
        "body": {"box": {"shape": {"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 100, "h": 100,
                                                "fill": "#ffffff"}]}}},
        "wheel": {"box": {"art": "Art/square"}},
        "hidden": {"box": {"art": "Art/square"}},
        "lost": {"box": {"art": "Art/nothing_here"}}}}},
      "animations": {"fade": {"slots": {"lost": {"attachment": [{"time": 0, "name": ""}]}}}}})");
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<RigData> rig = *parsed;
    GameObject* go = GameObject::Create("Squares");
    go->transform().SetPosition({10, 0, 0});
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->SetData(rig);
    auto* drawer = go->AddComponent<SkeletonDrawer>();
    drawer->color = Color(1, 1, 1, 0.5f);
    // No frame is stepped here, so Advance(0) works out the pose without moving time on.
    anim->Advance(0);

    DrawSink batches;
    drawer->Collect(batches);
    ASSERT_EQ(batches.size(), 3u) << "a quad for each shown slot, in slot order";
    // Each square is centred on its pivot: body 9.5..10.5 x 0.5..1.5; the wheel doubled in x at (12, 1);
    // the placeholder (100 units, at the root) last.
    auto extent = [&](size_t slot) {
        const DrawBatch& b = batches[slot];
        EXPECT_TRUE(b.art) << "drawn as a picture of its art";
        Vec3 lo = b.vertices[0].position, hi = lo;
        for (const DrawVertex& v : b.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), 0};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), 0};
        }
        return std::pair{lo, hi};
    };
    auto [bodyLo, bodyHi] = extent(0);
    EXPECT_NEAR(bodyLo.x, 9.5f, 1e-4f);
    EXPECT_NEAR(bodyHi.y, 1.5f, 1e-4f);
    // The wheel's pivot is at 10 + 2 = 12 and its square is 2 wide once doubled, so it spans 11 to
    // 13.
    auto [wheelLo, wheelHi] = extent(1);
    EXPECT_NEAR(wheelLo.x, 11, 1e-4f);
    EXPECT_NEAR(wheelHi.x, 13, 1e-4f);
    EXPECT_EQ(batches[0].vertices[0].color, (Color{1, 0, 0, 0.5f})) << "slot colour times the drawer's";
    EXPECT_EQ(batches[1].vertices[0].color, (Color{1, 1, 1, 0.5f}));

    // An animation that hides a slot takes its art away.
    anim->SetAnimation("fade", true);
    anim->Advance(0.1f);
    batches.clear();
    drawer->Collect(batches);
    EXPECT_EQ(batches.size(), 2u);
    Resources::Reset(true);
}

// The drawer's stamp stands while nothing it draws from changes and moves with each of its inputs; what it
// collects then is what a drawer that never drew before collects.
TEST_F(RigTest, TheDrawersStampMovesWithEachInputOfItsPictures) {
    auto square = std::make_shared<Art>();
    square->Add(ArtShape::Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}).Fill(Color::White()));
    Resources::Register<Art>("Art/wheel", square);
    auto dent = std::make_shared<Art>();
    dent->Add(ArtShape::Polygon({{0, 0}, {100, 0}, {50, 60}}).Fill(Color(0.5f, 0.5f, 0.5f)));
    Resources::Register<Art>("Art/dent", dent);
    Resources::Register<Art>("Art/red_body", square);
    GameObject* go = GameObject::Create("Truck");
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->SetData(rig);
    auto* drawer = go->AddComponent<SkeletonDrawer>();
    anim->Advance(0);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The changes pile up: each row starts from what the rows before it left, so their order
    // matters. The slot indices follow the rig's slot list, 0 for body and 1 for wheel.
    const Case cases[] = {
        {"the pose",
         [&] {
             anim->SetAnimation("idle", true);
             anim->Advance(0.25f);
         }},
        {"a slot's colour", [&] { anim->skeleton().slots()[1].color = Color(0, 1, 0); }},
        {"a slot's attachment",
         [&] {
             anim->skeleton().slots()[0].attachment = "dent";
             anim->skeleton().UpdateWorldTransform();
         }},
        {"the skin", [&] { anim->SetSkin("red"); }},
        {"the object moves",
         [&] {
             go->transform().SetPosition({1, 0, 0});
         }},
        {"the drawer's colour", [&] { drawer->color = Color(1, 1, 1, 0.5f); }},
        {"its units", [&] { drawer->pixelsPerUnit = 50; }},
        {"a slot's art gets new shapes",
         [&] {
             // The art is altered in place and its pointer stays the same, so a stamp built from
             // pointers alone would miss this change.
             square->Add(ArtShape::Polygon({{0, 0}, {50, 0}, {50, 50}}).Fill(Color(0, 0, 1)));
         }},
    };
    auto same = [](const DrawSink& a, const DrawSink& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // Sizes are compared first, so the loop below cannot index past the shorter list.
            if (a[i].art != b[i].art || a[i].vertices.size() != b[i].vertices.size()) return false;
            for (size_t v = 0; v < a[i].vertices.size(); ++v)
                if (!(a[i].vertices[v].position == b[i].vertices[v].position) ||
                    !(a[i].vertices[v].color == b[i].vertices[v].color))
                    return false;
        }
        return true;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        const uint64_t before = drawer->inputsStamp();
        EXPECT_EQ(drawer->inputsStamp(), before) << "nothing changed";
        k.make();
        EXPECT_NE(drawer->inputsStamp(), before);
        DrawSink got, expected;
        drawer->Collect(got);
        // A drawer added to the same object reads the same skeleton but has kept nothing from
        // earlier draws, so its batches show what the old one must collect now. Colour and units
        // belong to each drawer and are copied first. These extra drawers stay on the object.
        auto* fresh = go->AddComponent<SkeletonDrawer>();
        fresh->color = drawer->color;
        fresh->pixelsPerUnit = drawer->pixelsPerUnit;
        fresh->Collect(expected);
        EXPECT_TRUE(same(got, expected));
        // Two empty sinks would pass as the same, so something must have been drawn.
        EXPECT_FALSE(got.empty());
    }
    Resources::Reset(true);
}
