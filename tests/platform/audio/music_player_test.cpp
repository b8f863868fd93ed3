// The music: one piece at a time, cross-fades, and room made for spoken lines, heard as the
// mixer's output levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/audio/music_player.h"
#include "clip_fixtures.h"
#include "ogg_fixtures.h"

namespace sw::audio {
namespace {

// The loudness of what the speakers get over `frames`, after the gains' glides have settled.
float heard(Mixer& mixer, std::size_t frames = 4410) {
    std::vector<float> out(2 * frames);
    mixer.render(out); // settles the device's cursors and gains
    mixer.render(out);
    double energy = 0;
    for (float x : out) energy += x * x;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(out.size())));
}

constexpr float kTone = 0.3536f; // the fixtures' tone at full volume

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeTone(folder, "menu", 1.0);
        test::writeTone(folder, "site", 1.0, 882);
    }
    void play(const std::string& name) {
        std::string error;
        ASSERT_TRUE(music.play(name, error)) << error;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += test::kFrameSeconds) {
            music.advance(test::kFrameSeconds);
            mixer.advance(test::kFrameSeconds);
        }
    }

    std::filesystem::path folder = test::freshFolder();
    Mixer mixer;
    MusicPlayer music{mixer, folder};
};

TEST_F(MusicPlayerTest, ThePiecesAreTheFolderOggFiles) {
    test::writeTone(folder, "finale", 0.2);
    std::ofstream(folder / "notes.txt") << "not music";
    MusicPlayer player(mixer, folder);
    EXPECT_EQ(player.names(), (std::vector<std::string>{"finale", "menu", "site"}));
}

TEST_F(MusicPlayerTest, FadesInAndLoopsForAsLongAsItPlays) {
    play("menu");
    EXPECT_EQ(heard(mixer), 0.0f);
    run(1.0);
    EXPECT_NEAR(music.volume(), 0.5f, 0.01f);
    run(4.0); // four times round the one-second piece
    EXPECT_EQ(music.volume(), 1.0f);
    EXPECT_NEAR(heard(mixer), kTone, 0.01f);
    EXPECT_TRUE(mixer.busPlaying(Bus::Music));
}

TEST_F(MusicPlayerTest, ANewPieceCrossFadesWithTheOld) {
    play("menu");
    run(3.0);
    play("site");
    EXPECT_EQ(music.playing(), "site");
    run(1.0);
    // Half way: each at half its loudness (two tones an octave apart add their energies).
    EXPECT_NEAR(heard(mixer), kTone * std::sqrt(0.5f * 0.5f + 0.5f * 0.5f), 0.01f);
    run(1.5);
    EXPECT_NEAR(heard(mixer), kTone, 0.01f);
    play("");
    run(MusicPlayer::kCrossFadeSeconds + 0.1);
    EXPECT_EQ(heard(mixer), 0.0f);
    EXPECT_FALSE(mixer.busPlaying(Bus::Music)) << "faded pieces let go of their sources";
}

TEST_F(MusicPlayerTest, ThePiecePlayingGoesOnWhenAskedForAgain) {
    play("menu");
    run(2.5);
    play("menu"); // the next scene has the same music
    EXPECT_EQ(music.volume(), 1.0f);
    EXPECT_NEAR(heard(mixer), kTone, 0.01f);
}

TEST_F(MusicPlayerTest, APieceThatCannotPlayLeavesTheMusicAsItWas) {
    play("menu");
    run(2.5);
    std::string error;
    EXPECT_FALSE(music.play("nowhere", error));
    EXPECT_NE(error.find("nowhere.ogg"), std::string::npos) << error;
    EXPECT_EQ(music.playing(), "menu");
    EXPECT_NEAR(heard(mixer), kTone, 0.01f);
}

TEST_F(MusicPlayerTest, DucksUnderASpokenLineAndComesBackAfter) {
    play("menu");
    run(2.5);
    Source line = mixer.createSource();
    line.setBus(Bus::Voice);
    line.setVolume(0); // only the music is measured
    line.setClip(test::constantClip(1.0));
    line.play();
    run(MusicPlayer::kDuckSeconds + 0.05);
    EXPECT_EQ(music.duck(), MusicPlayer::kDuckedLevel);
    EXPECT_NEAR(heard(mixer), kTone * MusicPlayer::kDuckedLevel, 0.01f);
    run(1.0); // the line ends
    ASSERT_FALSE(line.isPlaying());
    run(MusicPlayer::kRecoverSeconds);
    EXPECT_EQ(music.duck(), 1.0f);
    EXPECT_NEAR(heard(mixer), kTone, 0.01f);
}

TEST_F(MusicPlayerTest, FollowsTheMusicVolume) {
    play("menu");
    run(2.5);
    mixer.setBusVolume(Bus::Music, 0.5f);
    EXPECT_NEAR(heard(mixer), kTone * 0.5f, 0.01f);
    mixer.setBusVolume(Bus::Effects, 0);
    EXPECT_NEAR(heard(mixer), kTone * 0.5f, 0.01f);
}

} // namespace
} // namespace sw::audio
