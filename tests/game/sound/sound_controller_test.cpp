// The sound service: channel levels and their stored values, mute, the music level by track, the
// interface player, routing and the blended-player factory.
#include <gtest/gtest.h>

#include "engine/platform/prefs.hpp"
#include "game/sound/AudioSourceWithBlend.hpp"
#include "tests/game/sound/sound_test_util.hpp"

using game::SoundController;
using sound_test::Clip;

namespace {

class SoundControllerTest : public sound_test::SoundFixture {
  protected:
    // A failed lookup is reported with the parameter's name but lets the test go on. The start
    // value 12345 matches no level expected here, so an output left unwritten also fails the
    // comparison that follows.
    float Param(const char* name) {
        float v = 12345;
        EXPECT_TRUE(Sound()->mainMixer->GetFloat(name, v)) << name;
        return v;
    }
    // The order is interface, animals, music, and every expected vector in these tests follows it.
    std::vector<float> Levels() { return {Param("GUIVol"), Param("AnimalVol"), Param("EnvVol")}; }
};

TEST_F(SoundControllerTest, AnEmptyStoreStartsTheChannelsAtZeroZeroAndPlusEight) {
    EXPECT_EQ(Levels(), (std::vector<float>{0, 0, 8}));
    EXPECT_EQ(Sound()->GuiMixer->name(), "GUI");
    EXPECT_EQ(Sound()->AnimalMixer->name(), "Animals");
    EXPECT_EQ(Sound()->EnvMixer->name(), "Env");
}

TEST_F(SoundControllerTest, StoredLevelsAreReadAtStart) {
    // Both writes must come before the first Sound() call, which Levels() makes through Param(),
    // because the levels are read when the service starts. AnimalVol is left out on purpose and
    // comes up as 0.
    engine::Prefs::SetFloat("GUIVol", -128);
    engine::Prefs::SetFloat("EnvVol", -8);
    EXPECT_EQ(Levels(), (std::vector<float>{-128, 0, -8}));
}

TEST_F(SoundControllerTest, PowersSetTheMixerAndStoreTheValue) {
    Sound()->SetGUIPower(-3);
    Sound()->SetAnimalPower(-128);
    Sound()->SetEnvPower(-8);
    EXPECT_EQ(Levels(), (std::vector<float>{-3, -128, -8}));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("GUIVol"), -3);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AnimalVol"), -128);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("EnvVol"), -8);
    // The valid -3 set above is what the mixer must still hold after this call.
    Sound()->SetGUIPower(std::nanf(""));
    EXPECT_FLOAT_EQ(Param("GUIVol"), -3) << "not a number: refused";
}

TEST_F(SoundControllerTest, SwitchesChangeTheMixerOnly) {
    // With 1, 2 and 3 set beforehand, the "on" rows show that fixed levels come back, not the
    // stored ones: TurnOnVolume gives 0, 0, -8. The two Sound switches leave the music at 3 and
    // move just the other two channels, and TurnOnSound puts the animals at -8, not 0.
    struct {
        void (SoundController::*op)();
        std::vector<float> levels;
    } cases[] = {{&SoundController::TurnOffVolume, {-255, -255, -255}},
                 {&SoundController::TurnOnVolume, {0, 0, -8}},
                 {&SoundController::TurnOffSound, {-255, -255, 3}},
                 {&SoundController::TurnOnSound, {0, -8, 3}}};
    for (auto& c : cases) {
        // The setters write both mixer and store, so every row starts from the same 1, 2, 3. A
        // stored 1 after the switch then shows that the switch left the store alone.
        Sound()->SetGUIPower(1);
        Sound()->SetAnimalPower(2);
        Sound()->SetEnvPower(3);
        (Sound()->*c.op)();
        EXPECT_EQ(Levels(), c.levels);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("GUIVol"), 1) << "nothing stored";
    }
}

TEST_F(SoundControllerTest, MuteAndUnMuteRestoreTheStoredLevels) {
    // The first row sets all channels to -255 before muting, yet gets -10 and -2 back, so UnMute
    // restores from the store and not from what the mixer held when Mute was called. The second
    // row shows that mutes are not counted: one UnMute ends two of them.
    struct Case {
        const char* name;
        std::vector<const char*> ops;
        std::vector<float> levels;
        bool muted;
    } cases[] = {
        {"UndoesASwitchBeforeMute", {"off", "mute", "unmute"}, {-10, -2, -8}, false},
        {"TwiceThenOnce", {"mute", "mute", "unmute"}, {-10, -2, -8}, false},
        {"UnMuteAloneChangesNothing", {"off", "unmute"}, {-255, -255, -255}, false},
        {"Muted", {"mute"}, {-255, -255, -255}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one service, so a mute left by an earlier row has to end here. When
        // nothing is muted the call has no effect, as the third row checks.
        Sound()->UnMute();
        engine::Prefs::DeleteKey("EnvVol");  // Mute reads a missing music level as -8
        Sound()->SetGUIPower(-10);
        Sound()->SetAnimalPower(-2);
        // The music channel thus has no stored level when the operations run, which is why the
        // unmuting rows expect -8 for it beside the stored -10 and -2.
        engine::Prefs::DeleteKey("EnvVol");
        for (const char* op : c.ops) {
            std::string o = op;
            if (o == "off") Sound()->TurnOffVolume();
            if (o == "mute") Sound()->Mute();
            if (o == "unmute") Sound()->UnMute();
        }
        EXPECT_EQ(Levels(), c.levels);
        EXPECT_EQ(Sound()->isMute(), c.muted);
    }
}

TEST_F(SoundControllerTest, WithoutAMixerEverythingIsSafe) {
    // From here on the calls have no mixer to set and need only return. The last check shows that
    // SetEnvPower still writes the store.
    Sound()->mainMixer.reset();
    Sound()->TurnOffVolume();
    Sound()->Mute();
    Sound()->UnMute();
    Sound()->SetEnvPower(-8);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("EnvVol"), -8);
}

TEST_F(SoundControllerTest, PlayTracksAtFullVolumeAndOtherMusicAtATenth) {
    // SwitchBackground is given paths below, so the clips have to be registered under them first.
    Clip("Sounds/Music/In-game1");
    Clip("Sounds/Music/MainMenu");
    struct {
        const char* path;
        float volume;
    } cases[] = {{"Sounds/Music/In-game1", 1.0f}, {"Sounds/Music/MainMenu", 0.1f}};
    for (auto& c : cases) {
        // Clearing per row makes the count of one audio event below belong to this switch alone.
        engine::EventLog::Get().ClearCaptured();
        Sound()->SwitchBackground(c.path, false);
        Frames(1);
        EXPECT_FLOAT_EQ(Sound()->EnvSource->volume, c.volume) << c.path;
        // The second player takes the same volume although a switch without blending starts one
        // player.
        EXPECT_FLOAT_EQ(Sound()->EnvNextSource->volume, c.volume);
        auto audio = Events("audio");
        ASSERT_EQ(audio.size(), 1u);
        std::string path = c.path;
        EXPECT_EQ(audio[0]["clip"], path.substr(path.rfind('/') + 1)) << "generated clips log their name";
        EXPECT_EQ(audio[0]["group"], "Env");
        EXPECT_FLOAT_EQ(audio[0]["volume"].get<float>(), c.volume);
    }
    // Clip("") builds a nameless clip and registers nothing, so it is handed over directly instead
    // of by path.
    Sound()->SwitchBackground(Clip(""), true);
    EXPECT_TRUE(Sound()->EnvNextSource->isPlaying()) << "blend: the second background player";
    Sound()->SwitchBackground("", false);  // nothing to play
    // The blended clip went to the other player and the empty path changed nothing, so this one
    // still holds the clip from the last row.
    EXPECT_EQ(Sound()->EnvSource->clip()->name(), "MainMenu");
}

TEST_F(SoundControllerTest, ASecondClickRestartsTheInterfacePlayer) {
    Sound()->PlayClick();  // no clip set: nothing
    EXPECT_TRUE(Events("audio").empty());
    Sound()->clickSound = Clip("Sounds/FX/click");
    Sound()->tapSound = Clip("Sounds/FX/tap");
    Sound()->PlayClick();
    // Ten frames are about 0.17 s: past the 0.1 checked next, and well inside the one-second clip.
    Frames(10);
    EXPECT_GT(Sound()->GuiSource->time(), 0.1);
    Sound()->PlayClick();
    // No frame runs between the click and this check, so the restart itself must have set the time
    // to 0.
    EXPECT_EQ(Sound()->GuiSource->time(), 0);
    Sound()->PlayTap();
    auto audio = Events("audio");
    // Two clicks and one tap; the first call, made without a clip, logged nothing.
    ASSERT_EQ(audio.size(), 3u);
    EXPECT_EQ(audio[2]["clip"], "tap");
    EXPECT_EQ(audio[2]["group"], "GUI");
    EXPECT_EQ(audio[2]["object"], "(singleton) SoundController/GuiSource");
}

TEST_F(SoundControllerTest, RoutingAndFactories) {
    auto* go = engine::GameObject::Create("Holder");
    engine::AudioSource* s = Sound()->CreateAudioSource(go, "Animals");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->output) << "the group name is not used";
    Sound()->SetToEnvMixerGroup(s);
    EXPECT_EQ(s->output->name(), "Env");
    Sound()->SetToAnimalMixerGroup(s);
    EXPECT_EQ(s->output->name(), "Animals");
    Sound()->SetToGuiMixerGroup(s);
    EXPECT_EQ(s->output->name(), "GUI");
    // A null source must simply be ignored, and a null holder below yields no source.
    Sound()->SetToGuiMixerGroup(nullptr);
    EXPECT_FALSE(Sound()->CreateAudioSource(nullptr, ""));

    EXPECT_FALSE(Sound()->GenAudioSourceWithBlend(&go->transform())) << "no template";
    EXPECT_FALSE(Sound()->GenMultiAudioSourceWithBlend(&go->transform()));
    // The service needs both the registered builder and its path in audioSourceWithBlendTemplate;
    // with the path unset, both factories returned null above.
    engine::Resources::RegisterTemplate("Sound/Blend", game::AudioSourceWithBlend::BuildTemplate);
    Sound()->audioSourceWithBlendTemplate = "Sound/Blend";
    game::AudioSourceWithBlend* b = Sound()->GenAudioSourceWithBlend(&go->transform());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->transform().parent(), &go->transform());
    EXPECT_EQ(b->mainSource->output->name(), "Animals");
    EXPECT_EQ(b->otherSource->output->name(), "Animals");
    EXPECT_TRUE(b->mainSource->loop);
}

}  // namespace
