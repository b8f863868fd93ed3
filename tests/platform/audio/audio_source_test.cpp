// Sound sources on scene objects: they play their clip, overlap one-shots, end with the clip,
// hold under the global pause, stop when disabled, and are set up by scene data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_library.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// These tests drive sound sources on scene objects through a mixer, and check how sound, music and
// line names are parsed from scene data. The fixture hooks an AudioSystem into the engine, so
// running frames moves the sounds along; the tests then ask isPlaying(), or render the mixer's
// output and measure it. The field tests need no engine: they set a list of known names, parse
// against it, and empty the list again because it outlives the test.
class AudioSources : public EngineTest {
protected:
    AudioSources() { engine.addSubsystem(system); }
    // Detaches the system while it still exists; the members are destroyed only after this body
    // has run.
    ~AudioSources() override { engine.removeSubsystem(system); }

    AudioSource& source(const char* clip, bool loop = false) {
        auto& s = world().create("Speaker").addComponent<AudioSource>();
        s.clip.name = clip;
        s.loop = loop;
        return s;
    }

    static const audio::ClipLibrary& clips() {
        // Static, so the library is built once, on first use, and shared by the tests that follow.
        static const audio::ClipLibrary library;
        return library;
    }
    // Declared before system, which is built on it and has to be destroyed first.
    audio::Mixer mixer;
    audio::AudioSystem system{mixer, clips()};
};

TEST_F(AudioSources, PlayingEndsWithTheClipAndHoldsUnderThePause) {
    AudioSource& click = source("click");
    click.play();
    EXPECT_TRUE(click.isPlaying());
    mixer.setPaused(true);
    runFor(1.0);
    EXPECT_TRUE(click.isPlaying()) << "the pause holds it where it was";
    mixer.setPaused(false);
    // No frame ran before the pause, so the full length is still to come; 0.05 s more carries the
    // clock past the end.
    runFor(clips().get("click")->lengthSeconds() + 0.05);
    EXPECT_FALSE(click.isPlaying());
}

TEST_F(AudioSources, LoopsGoOnOneShotsOverlapAndDisablingStops) {
    AudioSource& winch = source("winch", true);
    winch.play();
    winch.playOneShot({"click"});
    runFor(clips().get("winch")->lengthSeconds() * 2.5);
    EXPECT_TRUE(winch.isPlaying());
    // Takes effect at once: no frame runs before the check.
    winch.setEnabled(false);
    EXPECT_FALSE(winch.isPlaying());
}

TEST_F(AudioSources, PlayOnEnableAndWithoutAClipOrSystem) {
    Object& o = world().create("Engine");
    // Inactive while the component is added and filled in, so that it is enabled only once the
    // clip and playOnEnable are set.
    o.setActive(false);
    auto& engineSound = o.addComponent<AudioSource>();
    engineSound.clip.name = "engine";
    engineSound.loop = true;
    engineSound.playOnEnable = true;
    o.setActive(true);
    EXPECT_TRUE(engineSound.isPlaying());

    AudioSource& silent = source("");
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
}

// A scene's music follows the player's music volume; every other sound the effects volume.
TEST_F(AudioSources, MusicIsHeardAtTheMusicVolume) {
    AudioSource& tune = source("winch", true);
    tune.music = true;
    tune.play();
    // The same looping clip as the tune, so only the bus volumes decide which of the two is heard.
    AudioSource& click = source("winch", true);
    click.play();
    mixer.setBusVolume(audio::Bus::Music, 0);
    std::vector<float> heard(2 * 4096);
    mixer.render(heard);
    mixer.setBusVolume(audio::Bus::Effects, 0);
    mixer.setBusVolume(audio::Bus::Music, 1);
    std::vector<float> musicOnly(2 * 4096);
    mixer.render(musicOnly);
    float effectsPeak = 0, musicPeak = 0;
    // Skips the first 2048 of the 4096 stereo frames, leaving a changed volume time to settle
    // before the peaks are taken.
    for (std::size_t i = 2 * 2048; i < heard.size(); ++i) {
        effectsPeak = std::max(effectsPeak, std::abs(heard[i]));
        musicPeak = std::max(musicPeak, std::abs(musicOnly[i]));
    }
    EXPECT_GT(effectsPeak, 0.01f) << "the effect sounds with the music turned down";
    EXPECT_GT(musicPeak, 0.01f) << "the music sounds with the effects turned down";
    mixer.setBusVolume(audio::Bus::Music, 0);
    std::vector<float> none(2 * 4096);
    mixer.render(none);
    for (std::size_t i = 2 * 2048; i < none.size(); ++i) ASSERT_EQ(none[i], 0.0f) << i;
}

TEST(SoundField, NamesAreCheckedOnceTheClipsAreKnown) {
    SoundRef ref;
    std::string error;
    // With no known names the check is off, and a name that exists nowhere is accepted.
    setKnownSoundNames({});
    EXPECT_TRUE(soundCodec().parse(&ref, "anything", error));
    setKnownSoundNames({"click", "winch"});
    EXPECT_FALSE(soundCodec().parse(&ref, "wnich", error));
    EXPECT_EQ(error, "no sound named \"wnich\" (there are: click, winch)");
    EXPECT_TRUE(soundCodec().parse(&ref, "winch", error));
    EXPECT_EQ(soundCodec().print(&ref), "winch");
    EXPECT_TRUE(soundCodec().parse(&ref, "", error)) << "no clip is allowed";
    setKnownSoundNames({});
}

TEST(MusicField, APieceThatIsNotThereIsALoadError) {
    MusicRef ref;
    std::string error;
    setKnownMusicNames({"menu", "site"});
    EXPECT_FALSE(musicCodec().parse(&ref, "sight", error));
    EXPECT_EQ(error, "no music named \"sight\" (there are: menu, site)");
    EXPECT_TRUE(musicCodec().parse(&ref, "site", error));
    EXPECT_EQ(musicCodec().print(&ref), "site");
    setKnownMusicNames({});
}

TEST(LineField, ALineWithoutItsFileIsALoadErrorNamingIt) {
    LineRef ref;
    std::string error;
    std::vector<std::string> lines;
    // Makes 38 names, number-12 to number-49, so number-50 falls just past the end. With two names
    // the error lists them; with this many it leaves the list out.
    for (int n = 12; n < 50; ++n) lines.push_back("number-" + std::to_string(n));
    setKnownLineNames(lines);
    EXPECT_FALSE(lineCodec().parse(&ref, "number-50", error));
    EXPECT_EQ(error, "no spoken line named \"number-50\"") << "too many lines to list them all";
    EXPECT_TRUE(lineCodec().parse(&ref, "number-49", error));
    EXPECT_EQ(lineCodec().print(&ref), "number-49");
    setKnownLineNames({});
}

} // namespace
} // namespace sw::test
