// Ogg Vorbis files decoded as they play: what opens, what reads back, and a stream in the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_stream.h"
#include "ogg_fixtures.h"

namespace sw::audio {
namespace {

std::unique_ptr<OggStream> openOrFail(const std::filesystem::path& path) {
    std::string error;
    auto stream = OggStream::open(path, error);
    EXPECT_TRUE(stream) << error;
    return stream;
}

TEST(OggStream, KnowsItsExactLengthAndChannels) {
    const auto folder = test::freshFolder();
    auto stereo = openOrFail(test::writeTone(folder, "stereo", 0.75));
    auto mono = openOrFail(test::writeTone(folder, "mono", 0.5, 441, 0.5f, 1));
    ASSERT_TRUE(stereo && mono);
    EXPECT_EQ(stereo->name(), "stereo");
    EXPECT_EQ(stereo->frames(), 33075u); // 0.75 s at 44,100 Hz, not rounded to a page or a block
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(mono->frames(), 22050u);
    EXPECT_EQ(mono->channels(), 1);
}

TEST(OggStream, WhatDoesNotOpenSaysWhichFile) {
    const auto folder = test::freshFolder();
    std::ofstream(folder / "text.ogg") << "not a sound at all";
    struct Case {
        const char* what;
        std::filesystem::path path;
    } cases[] = {
        {"missing", folder / "missing.ogg"},
        {"not Ogg Vorbis", folder / "text.ogg"},
        {"another sample rate", test::writeTone(folder, "slow", 0.2, 441, 0.5f, 2, 22050)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(OggStream::open(c.path, error)) << c.what;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << c.what << ": " << error;
    }
}

TEST(OggStream, ReadsTheToneInOrderAndTheSameAfterAJump) {
    auto stream = openOrFail(test::writeTone(test::freshFolder(), "tone", 1.0));
    ASSERT_TRUE(stream);
    std::vector<float> inOrder;
    double energy = 0;
    for (std::size_t f = 0; f < stream->frames(); ++f) {
        inOrder.push_back(stream->sample(f, 0));
        energy += inOrder.back() * inOrder.back();
        ASSERT_EQ(stream->sample(f, 1), inOrder.back()) << "both channels carry the tone";
    }
    // A sine of 0.5 has a root mean square of 0.5 / sqrt 2; the encoder loses a little.
    EXPECT_NEAR(std::sqrt(energy / static_cast<double>(stream->frames())), 0.3536, 0.01);
    // Back to the start from the end, and into the middle: the same samples.
    for (std::size_t f : {std::size_t{0}, std::size_t{20000}, std::size_t{20001}, std::size_t{1000}})
        EXPECT_NEAR(stream->sample(f, 0), inOrder[f], 1e-6) << f;
}

TEST(OggStream, PlaysInTheMixerOnTheGameClockAndLoops) {
    const auto folder = test::freshFolder();
    Mixer mixer, other; // what ended would still play out on the first mix: kept apart
    Source looped = mixer.createSource(), once = other.createSource();
    looped.setLoop(true);
    looped.playStream(openOrFail(test::writeTone(folder, "looped", 0.5, 440))); // 220 whole periods
    once.playStream(openOrFail(test::writeTone(folder, "once", 0.5)));
    mixer.advance(0.75);
    other.advance(0.75);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.25, 1e-9);
    EXPECT_FALSE(once.isPlaying());

    // At the loop's seam the speakers hear the tone go on: no jump bigger than the sine's own steps.
    mixer.advance(0.25 - 0.01);
    std::vector<float> out(2 * 256);
    mixer.render(out); // the device starts where the game is, 10 ms before the seam, and glides in
    out.assign(2 * 441, 0);
    mixer.render(out); // over the seam
    for (std::size_t f = 1; f < out.size() / 2; ++f) ASSERT_LT(std::abs(out[2 * f] - out[2 * f - 2]), 0.05f) << f;
}

TEST(OggStream, AGroupPlaysWhileAnyOfItsSourcesDoes) {
    Mixer mixer;
    Source line = mixer.createSource();
    line.setBus(Bus::Voice);
    EXPECT_FALSE(mixer.busPlaying(Bus::Voice));
    line.playStream(openOrFail(test::writeTone(test::freshFolder(), "line", 0.5)));
    EXPECT_TRUE(mixer.busPlaying(Bus::Voice));
    EXPECT_FALSE(mixer.busPlaying(Bus::Music));
    mixer.advance(0.6);
    EXPECT_FALSE(mixer.busPlaying(Bus::Voice));
}

} // namespace
} // namespace sw::audio
