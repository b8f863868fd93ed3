// What a device hears from the mixer, and that listening never changes the game's view.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/mixer.h"
#include "clip_fixtures.h"

namespace sw::audio {
namespace {

using test::playing;
using test::constantClip;
using test::rampClip;
using test::rampValue;

// Tests read settled levels and full silence from this frame on, so it must not be shorter than
// the mixer's own glide.
constexpr std::size_t kGlideFrames = 128; // gains glide for this long

// Samples are interleaved: frame 3 is samples 6 (left) and 7 (right).
struct Stereo {
    std::vector<float> samples;
    float left(std::size_t frame) const { return samples[2 * frame]; }
    float right(std::size_t frame) const { return samples[2 * frame + 1]; }
};

// Each call is the device's next buffer, so calls on one mixer continue from each other.
Stereo render(Mixer& mixer, std::size_t frames) {
    Stereo out{std::vector<float>(2 * frames, 1.0f)}; // render must clear it first
    mixer.render(out.samples);
    return out;
}

// The mono clip gives 0.5 * 0.5 = 0.25 on both sides, the stereo one 0.2 and -0.3. Each one-shot
// is scaled by its own volume and the source's, 0.4 * 0.5 * 0.5 = 0.1, so the two add 0.2. That
// makes 0.65 left and 0.15 right.
TEST(MixerRender, MixesAtTheSourceVolume) {
    Mixer mixer;
    Source mono = mixer.createSource(), stereo = mixer.createSource(), shots = mixer.createSource();
    mono.setClip(constantClip(1.0, 0.5f));
    mono.setVolume(0.5f);
    mono.play();
    stereo.setClip(test::stereoClip(1.0, 0.2f, -0.3f));
    stereo.play();
    shots.setVolume(0.5f);
    shots.playOneShot(constantClip(1.0, 0.4f), 0.5f);
    shots.playOneShot(constantClip(1.0, 0.4f), 0.5f);

    const Stereo out = render(mixer, 1024);
    for (std::size_t f = kGlideFrames; f < 1024; ++f) {
        ASSERT_NEAR(out.left(f), 0.25f + 0.2f + 0.2f, 1e-6) << f;
        ASSERT_NEAR(out.right(f), 0.25f - 0.3f + 0.2f, 1e-6) << f;
    }
    // Starting glides up instead of jumping.
    EXPECT_LT(std::abs(out.left(0)), 0.65f / 20);
}

TEST(MixerRender, NothingPlayingIsSilence) {
    Mixer mixer;
    Source idle = mixer.createSource();
    // Having a clip is not enough to sound; play() is never called.
    idle.setClip(constantClip(1.0));
    for (float x : render(mixer, 256).samples) ASSERT_EQ(x, 0.0f);
}

TEST(MixerRender, ListeningNeverChangesWhatTheGameSees) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(0.1));
    source.playOneShot(constantClip(0.1));
    for (int i = 0; i < 50; ++i) render(mixer, 1024); // over a second of audio
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // Only advance() moves the game's view, and 0.11 s takes both sounds past their 0.1 s.
    mixer.advance(0.11);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerRender, DeviceRunsOnFromItsOwnPositionBetweenBuffers) {
    Mixer mixer;
    Source source = playing(mixer, rampClip(2.0));
    render(mixer, 512);
    // 0.005 s is about 220 frames while the device has read 512. A gap this small is left alone,
    // so the next sample is frame 512.
    mixer.advance(0.005); // the game is a little behind the device: no jump back
    EXPECT_FLOAT_EQ(render(mixer, 1).left(0), rampValue(512));
}

TEST(MixerRender, DeviceIsPulledToTheGameClockWhenFarApart) {
    Mixer mixer;
    Source source = playing(mixer, rampClip(2.0));
    // Lets the gain settle first, so the single frame read after the jump is at full level and can
    // be compared with the ramp.
    render(mixer, kGlideFrames);
    // The game is now at frame 44100 and the device at 128, too far apart to leave, so the device
    // jumps forward.
    mixer.advance(1.0);
    EXPECT_FLOAT_EQ(render(mixer, 1).left(0), rampValue(Clip::kSampleRate));
}

TEST(MixerRender, LoopingVoiceWrapsOnTheDevice) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(rampClip(0.01)); // 441 frames
    source.setLoop(true);
    source.play();
    const Stereo out = render(mixer, 1000);
    // Frame 641 is 200 into the second pass and frame 892 is 10 into the third. Both lie after the
    // starting glide, so they equal the ramp exactly.
    EXPECT_FLOAT_EQ(out.left(441 + 200), rampValue(200));
    EXPECT_FLOAT_EQ(out.left(882 + 10), rampValue(10));
}

TEST(MixerRender, APitchedVoiceReadsTheClipAtItsRateAndWrapsAtItsLength) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(rampClip(0.01)); // 441 frames
    source.setLoop(true);
    source.setPitch(3);
    source.play();
    const Stereo out = render(mixer, 600);
    // At pitch 3, output frame 138 reads clip frame 414, still in the first pass. Frame 200 reads
    // 600 - 441 = 159 and frame 300 reads 900 - 882 = 18. A whole pitch lands on whole clip
    // frames, so the ramp values can be compared directly.
    EXPECT_FLOAT_EQ(out.left(kGlideFrames + 10), rampValue(3 * (kGlideFrames + 10)));
    EXPECT_FLOAT_EQ(out.left(200), rampValue(3 * 200 - 441));
    EXPECT_FLOAT_EQ(out.left(300), rampValue(3 * 300 - 882));
}

TEST(MixerRender, PauseFadesOutHoldsItsPlaceAndResumes) {
    Mixer mixer;
    Source source = playing(mixer, rampClip(2.0));
    render(mixer, 1000);
    mixer.setPaused(true);
    const Stereo fading = render(mixer, 512);
    EXPECT_GT(fading.left(0), 0.0f);
    // The voice goes on reading while it fades, so the pause uses up 128 frames of the clip. The
    // 384 silent frames after that do not move it.
    for (std::size_t f = kGlideFrames; f < 512; ++f) ASSERT_EQ(fading.left(f), 0.0f) << f;

    mixer.setPaused(false);
    const Stereo resumed = render(mixer, 512);
    // It picks up where the fade left it (1000 + the glide), gliding back in.
    const float expected = rampValue(1000 + kGlideFrames + 300);
    EXPECT_FLOAT_EQ(resumed.left(300), expected);
}

TEST(MixerRender, StopFadesOutInsteadOfCutting) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(1.0, 0.5f));
    render(mixer, 512);
    source.stop();
    const Stereo out = render(mixer, 512);
    // The fade starts from the level that was playing, 0.5, and may only fall from there.
    EXPECT_GT(out.left(0), 0.49f);
    for (std::size_t f = 1; f < kGlideFrames; ++f) ASSERT_LE(out.left(f), out.left(f - 1));
    for (std::size_t f = kGlideFrames; f < 512; ++f) ASSERT_EQ(out.left(f), 0.0f);
}

TEST(MixerRender, EndedVoicePlaysOutToItsLastSample) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(constantClip(0.1, 0.5f)); // 4410 frames
    source.play();
    mixer.advance(0.2); // the game is done with it before the device has heard any of it
    ASSERT_FALSE(source.isPlaying());
    const Stereo out = render(mixer, 5000);
    // 0.1 s is 4410 frames, so 4409 is the last one. It is still at full level, and silence
    // follows at once: a clip that ends by itself gets no fade.
    EXPECT_FLOAT_EQ(out.left(4409), 0.5f);
    EXPECT_EQ(out.left(4410), 0.0f);
}

// Eight voices at 0.5 add up to 4, far over full scale. The output has to stay under 0.98 yet
// settle above 0.95, so a loud mix is held near the top, not scaled down to something quiet.
TEST(MixerRender, LoudMixBendsBelowFullScale) {
    Mixer mixer;
    std::vector<Source> crowd;
    for (int i = 0; i < 8; ++i) {
        crowd.push_back(mixer.createSource());
        crowd.back().setClip(constantClip(1.0, 0.5f));
        crowd.back().play();
    }
    const Stereo out = render(mixer, 1024);
    for (std::size_t f = 0; f < 1024; ++f) ASSERT_LE(out.left(f), 0.98f);
    EXPECT_GT(out.left(1023), 0.95f);
}

TEST(MixerRender, DestroyedSourceFadesOutAndIsGone) {
    Mixer mixer;
    {
        Source source = playing(mixer, constantClip(1.0, 0.5f));
        render(mixer, 512);
    }
    // The handle went out of scope while playing. Its sound fades like a stopped one, although no
    // source is left to own it.
    const Stereo out = render(mixer, 512);
    EXPECT_GT(out.left(0), 0.49f);
    EXPECT_EQ(out.left(kGlideFrames), 0.0f);
}

} // namespace
} // namespace sw::audio

namespace sw::audio {
namespace {

// The player's music and effects volumes: each scales only its own group, and a change is heard
// in the next buffer, while the source plays.
TEST(MixerRender, BusVolumeScalesItsOwnGroupAtOnce) {
    Mixer mixer;
    Source music = mixer.createSource(), effect = mixer.createSource();
    music.setBus(Bus::Music);
    music.setClip(constantClip(1.0, 0.4f));
    music.setLoop(true);
    music.play();
    effect.setClip(constantClip(1.0, 0.2f));
    effect.play();

    struct Case {
        float musicVolume, effectsVolume;
    } cases[] = {{1, 1}, {0.5f, 1}, {1, 0.25f}, {0, 0}};
    // The settled sums are 0.6, 0.4, 0.45 and 0. All four renders take 4096 frames, so the
    // unlooped effect clip of 44100 is still playing in the last case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.musicVolume) + " " + std::to_string(c.effectsVolume));
        mixer.setBusVolume(Bus::Music, c.musicVolume);
        mixer.setBusVolume(Bus::Effects, c.effectsVolume);
        EXPECT_EQ(mixer.busVolume(Bus::Music), c.musicVolume);
        // Long enough for the gains to glide to the new volumes.
        const Stereo out = render(mixer, 1024);
        EXPECT_NEAR(out.left(1000), 0.4f * c.musicVolume + 0.2f * c.effectsVolume, 1e-6);
    }
    EXPECT_EQ(effect.bus(), Bus::Effects) << "sources are effects unless told otherwise";
    mixer.setBusVolume(Bus::Music, 3);
    EXPECT_EQ(mixer.busVolume(Bus::Music), 1) << "clamped";
}

} // namespace
} // namespace sw::audio
