// The SDL device on SDL's dummy driver, which runs the audio thread and callbacks without sound
// hardware, and the choice between speakers and silence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/sdl_device.h"
#include "platform/core/log.h"
#include "clip_fixtures.h"

namespace sw::audio {
namespace {

using test::playing;
using test::constantClip;

class SdlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    std::unique_ptr<SdlDevice> open(Mixer& mixer) {
        std::string error;
        auto device = SdlDevice::open(mixer, error);
        EXPECT_NE(device, nullptr) << error;
        return device;
    }
};

// Waits until the device has asked for `frames` more frames; a device that stops asking leaves it to
// the test runner's time limit.
void waitForFrames(const SdlDevice& device, std::uint64_t frames) { device.waitUntilSent(device.framesSent() + frames); }

TEST_F(SdlDeviceTest, MixesWhatPlaysWithoutMovingTheGameClock) {
    Mixer mixer;
    auto device = open(mixer);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->audible());
    EXPECT_NE(device->description().find("dummy"), std::string::npos) << device->description();

    Source source = playing(mixer, constantClip(0.05, 0.4f));
    waitForFrames(*device, 8192); // several times the clip's length
    EXPECT_NEAR(device->peakSent(), 0.4f, 1e-6);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(SdlDeviceTest, StateMatchesTheSilentDeviceFrameByFrame) {
    Mixer withSpeakers, headless;
    auto device = open(withSpeakers);
    ASSERT_NE(device, nullptr);
    SilentDevice silent;
    EXPECT_FALSE(silent.audible());

    const ClipPtr clip = constantClip(0.2), shot = constantClip(0.07);
    Source a = withSpeakers.createSource(), b = headless.createSource();
    for (Source* s : {&a, &b}) {
        s->setClip(clip);
        s->play();
    }
    for (int frame = 0; frame < 40; ++frame) {
        if (frame % 9 == 0)
            for (Source* s : {&a, &b}) s->playOneShot(shot);
        if (frame == 20)
            for (Mixer* m : {&withSpeakers, &headless}) m->setPaused(true);
        if (frame == 25)
            for (Mixer* m : {&withSpeakers, &headless}) m->setPaused(false);
        withSpeakers.advance(test::kFrameSeconds);
        headless.advance(test::kFrameSeconds);
        waitForFrames(*device, 1); // a callback between every two frames of the game
        ASSERT_EQ(a.isPlaying(), b.isPlaying()) << "frame " << frame;
        ASSERT_EQ(a.time(), b.time()) << "frame " << frame;
    }
}

TEST_F(SdlDeviceTest, SourcesComeAndGoWhileTheDeviceMixes) {
    Mixer mixer;
    auto device = open(mixer);
    ASSERT_NE(device, nullptr);
    const ClipPtr clip = constantClip(0.5, 0.1f);
    const std::uint64_t until = device->framesSent() + 16 * 1024;
    std::vector<Source> alive;
    for (int i = 0; device->framesSent() < until; ++i) {
        Source source = mixer.createSource();
        source.setClip(clip);
        source.setLoop(i % 2 == 0);
        source.play();
        source.playOneShot(clip, 0.5f);
        alive.push_back(std::move(source));
        if (alive.size() > 6) alive.erase(alive.begin()); // destroyed mid-mix, sometimes
        mixer.advance(0.001);
        if (i % 50 == 0) waitForFrames(*device, 1); // the device mixes while sources change
    }
    device.reset();
    EXPECT_TRUE(alive.back().isPlaying());
}

TEST_F(SdlDeviceTest, SpeakersWhenAskedSilenceWhenNot) {
    Mixer mixer;
    EXPECT_TRUE(openAudioDevice(mixer, AudioOutput::Speakers)->audible());
    EXPECT_FALSE(openAudioDevice(mixer, AudioOutput::Silent)->audible());
}

TEST_F(SdlDeviceTest, NoDeviceFallsBackToSilenceAndSaysWhy) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
    Mixer mixer;
    std::string error;
    EXPECT_EQ(SdlDevice::open(mixer, error), nullptr);
    EXPECT_FALSE(error.empty());

    sw::Log::get().clear();
    EXPECT_FALSE(openAudioDevice(mixer, AudioOutput::Speakers)->audible());
    // One engine note, outside the game's log.
    EXPECT_TRUE(sw::Log::get().lines().empty());
    ASSERT_EQ(sw::Log::get().notes().size(), 1u);
    EXPECT_EQ(sw::Log::get().notes()[0].rfind("No sound device (", 0), 0u) << sw::Log::get().notes()[0];
}

} // namespace
} // namespace sw::audio
