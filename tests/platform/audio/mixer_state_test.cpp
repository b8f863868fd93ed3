// What the game observes of sources: it follows advance() only.
#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "clip_fixtures.h"

namespace sw::audio {
namespace {

using test::playing;
using test::constantClip;
using test::kFrameSeconds;

// These tests step the mixer's game clock by hand and check what a source then reports through
// isPlaying(), time() and busPlaying(). Nothing is rendered, so the answers depend on advance()
// and on calls to the source alone. A source carries one main clip, which time() follows, and any
// number of overlapping one-shots; it counts as playing while either is left. Clips are built with
// known lengths, and the steps are chosen to land just before and just after an expected end.
void advanceFrames(Mixer& mixer, int frames) {
    for (int i = 0; i < frames; ++i) mixer.advance(kFrameSeconds);
}

TEST(MixerState, ClipEndsAtItsLengthWhateverTheStepSize) {
    struct Case {
        double step;
    };
    for (const Case c : {Case{1.0 / 60}, Case{1.0 / 30}, Case{0.013}, Case{0.25}}) {
        SCOPED_TRACE(c.step);
        Mixer mixer;
        Source source = playing(mixer, constantClip(0.5));
        double elapsed = 0;
        // Stops one step short of the end, with 1e-6 to absorb rounding in the sum. A step of
        // 0.013 runs 38 times to 0.494, and the step after the loop reaches 0.507; a step of 0.25
        // runs once, and the next lands exactly on 0.5.
        while (elapsed + c.step < 0.5 - 1e-6) {
            mixer.advance(c.step);
            elapsed += c.step;
            ASSERT_TRUE(source.isPlaying()) << "at " << elapsed;
            EXPECT_NEAR(source.time(), elapsed, 1e-6);
        }
        mixer.advance(c.step);
        EXPECT_FALSE(source.isPlaying());
        // A clip that has ended reports time 0, not its length.
        EXPECT_EQ(source.time(), 0);
    }
}

TEST(MixerState, OneLongStepEndsTheClip) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(0.5));
    mixer.advance(10);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, PauseHoldsAndTheRestPlaysAfterUnpause) {
    Mixer mixer;
    Source clip = mixer.createSource(), shot = mixer.createSource();
    clip.setClip(constantClip(1.0));
    clip.play();
    shot.playOneShot(constantClip(0.5));
    advanceFrames(mixer, 24); // 0.4 s

    mixer.setPaused(true);
    // Far longer than both sounds, so either would have ended had the pause let time through.
    mixer.advance(30);
    EXPECT_TRUE(mixer.paused());
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_TRUE(shot.isPlaying());
    EXPECT_NEAR(clip.time(), 0.4, 1e-6);

    mixer.setPaused(false);
    // The one-shot had 0.1 s left: 0.49 of its 0.5 s is now played, and the next step takes it to
    // 0.51.
    mixer.advance(0.09);
    EXPECT_TRUE(shot.isPlaying());
    mixer.advance(0.02);
    EXPECT_FALSE(shot.isPlaying());
    // Brings the clip to 0.99 of its 1.0 s; the last step passes the end at 1.01.
    mixer.advance(0.48);
    EXPECT_TRUE(clip.isPlaying());
    mixer.advance(0.02);
    EXPECT_FALSE(clip.isPlaying());
}

TEST(MixerState, PitchRunsTheClipFasterOrSlowerAndChangesWhatAlreadyPlays) {
    struct Case {
        float pitch, kept;
        double endsAfter;
    };
    // Pitch is kept between 0.25 and 4, so 9 becomes 4 and 0 becomes 0.25. The one-second clip
    // lasts 1 / kept seconds: 0.5 s at pitch 2, 4 s at pitch 0.25.
    for (const Case c : {Case{2, 2, 0.5}, Case{0.5f, 0.5f, 2.0}, Case{9, 4, 0.25}, Case{0, 0.25f, 4.0}}) {
        SCOPED_TRACE(c.pitch);
        Mixer mixer;
        Source source = mixer.createSource(), shot = mixer.createSource();
        source.setPitch(c.pitch);
        EXPECT_EQ(source.pitch(), c.kept);
        source.setClip(constantClip(1.0));
        source.play();
        shot.playOneShot(constantClip(1.0));
        // Set after the one-shot has started, unlike the source's pitch, which was set before
        // play().
        shot.setPitch(c.pitch);
        mixer.advance(c.endsAfter / 2);
        // time() counts seconds of the clip, not of the game: at pitch 2, a step of 0.25 s gives
        // 0.5.
        EXPECT_NEAR(source.time(), 0.5, 1e-6);
        mixer.advance(c.endsAfter / 2 - 0.01);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(shot.isPlaying());
        mixer.advance(0.02);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_FALSE(shot.isPlaying()) << "a one-shot under way follows the new pitch";
    }
}

TEST(MixerState, PlayWhilePausedStartsHeld) {
    Mixer mixer;
    mixer.setPaused(true);
    Source source = playing(mixer, constantClip(0.5));
    mixer.advance(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST(MixerState, LoopKeepsPlayingAndWraps) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(constantClip(1.0));
    source.setLoop(true);
    source.play();
    // Ten steps make 10.25 s, which is ten full passes and 0.25 s of the next. Each step is longer
    // than the clip, so the wrap must keep the remainder instead of going back to 0.
    for (int i = 0; i < 10; ++i) mixer.advance(1.025);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25, 1e-6);

    // Switching the loop off lets the current pass finish.
    source.setLoop(false);
    // The pass stands at 0.95 and still plays; the next step takes it to 1.05, where it ends
    // because it no longer wraps.
    mixer.advance(0.7);
    EXPECT_TRUE(source.isPlaying());
    mixer.advance(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, OneShotsOverlapAndEndIndependently) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(constantClip(0.3));
    source.setLoop(true); // one-shots never loop
    const ClipPtr shot = constantClip(0.3);
    source.playOneShot(shot);
    mixer.advance(0.1);
    source.playOneShot(shot, 0.5f); // starts over the first, which keeps going
    // At 0.25 s both one-shots sound. At 0.35 only the second is left, and at 0.45 neither is.
    mixer.advance(0.15);
    EXPECT_TRUE(source.isPlaying());
    mixer.advance(0.1); // first ends at 0.3, second at 0.4
    EXPECT_TRUE(source.isPlaying());
    mixer.advance(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, OneShotEndsWhileTheClipGoesOn) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(1.0));
    source.playOneShot(constantClip(0.2));
    mixer.advance(0.5);
    EXPECT_TRUE(source.isPlaying());
    // The one-shot ended at 0.2 s without touching the clip's own time.
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    mixer.advance(0.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, StopEndsClipAndOneShots) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(1.0));
    source.playOneShot(constantClip(1.0));
    mixer.advance(0.3);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    // stop() rewinds as well, so the later play() counts from 0 and not from 0.3.
    EXPECT_EQ(source.time(), 0);
    mixer.advance(0.1);
    EXPECT_FALSE(source.isPlaying());

    source.play(); // from the start again
    mixer.advance(0.1);
    EXPECT_NEAR(source.time(), 0.1, 1e-6);
}

// The music asks this every frame to make room for a spoken line: it must follow every way a
// voice starts, ends or moves between buses.
TEST(MixerState, ABusPlaysWhileAnyVoiceOnItDoes) {
    Mixer mixer;
    // Asks the mixer anew at each call, so the checks below see the state of that moment.
    const auto voiceBus = [&] { return mixer.busPlaying(Bus::Voice); };
    Source line = mixer.createSource();
    line.setBus(Bus::Voice);
    line.setClip(constantClip(0.5));
    EXPECT_FALSE(voiceBus()) << "a clip set is not yet a clip playing";
    line.play();
    EXPECT_TRUE(voiceBus());
    // A single stop() must silence the bus even after play() was called twice in a row.
    line.play();   // started again: still one voice
    line.stop();
    EXPECT_FALSE(voiceBus()) << "stopped";

    line.play();
    line.playOneShot(constantClip(1.0));
    // 36 frames are 0.6 s, past the 0.5 s clip but within the 1.0 s one-shot; 30 more make 1.1 s,
    // past both.
    advanceFrames(mixer, 36);   // the clip has ended, the one-shot goes on
    EXPECT_EQ(line.time(), 0) << "the clip has ended";
    EXPECT_TRUE(voiceBus()) << "the one-shot still plays";
    advanceFrames(mixer, 30);
    EXPECT_FALSE(voiceBus()) << "both ended";

    line.play();
    line.setBus(Bus::Music);
    EXPECT_FALSE(voiceBus()) << "moved to the music with what it plays";
    EXPECT_TRUE(mixer.busPlaying(Bus::Music));
    line.setBus(Bus::Voice);
    // The source is still playing here, so this shows that changing the clip also frees the bus.
    line.setClip(constantClip(0.25));
    EXPECT_FALSE(voiceBus()) << "a new clip ends the old one";
    line.play();
    {
        // Lives only in this block: its destruction, with no stop() call, is what must take its
        // voice off the bus.
        Source other = mixer.createSource();
        other.setBus(Bus::Voice);
        other.setClip(constantClip(2.0));
        other.play();
        line.stop();
        EXPECT_TRUE(voiceBus()) << "the other one plays";
    }
    EXPECT_FALSE(voiceBus()) << "the other one is gone, and its voice with it";
    EXPECT_FALSE(mixer.busPlaying(Bus::Music));
    EXPECT_FALSE(mixer.busPlaying(Bus::Effects));
}

TEST(MixerState, PlayRestartsFromTheStart) {
    Mixer mixer;
    Source source = playing(mixer, constantClip(1.0));
    mixer.advance(0.7);
    source.play();
    EXPECT_EQ(source.time(), 0);
    // 1.2 s have passed since the first start but only 0.5 s since the restart, so the one-second
    // clip is still going.
    mixer.advance(0.5);
    EXPECT_TRUE(source.isPlaying());
}

TEST(MixerState, SilentVolumeStillPlaysAndEndsOnTime) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.setClip(constantClip(0.5));
    source.setVolume(0);
    source.play();
    // Volume 0 on both the source and the one-shot must not let the mixer drop them early: they
    // play at 0.45 s and are over at 0.55.
    source.playOneShot(constantClip(0.5), 0);
    mixer.advance(0.45);
    EXPECT_TRUE(source.isPlaying());
    mixer.advance(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, VolumeIsClampedToUnitRange) {
    Mixer mixer;
    Source source = mixer.createSource();
    EXPECT_EQ(source.volume(), 1);
    source.setVolume(2.5f);
    EXPECT_EQ(source.volume(), 1);
    source.setVolume(-1);
    EXPECT_EQ(source.volume(), 0);
    source.setVolume(0.3f);
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
}

TEST(MixerState, NothingToPlayMeansNotPlaying) {
    Mixer mixer;
    Source source = mixer.createSource();
    source.play();
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    // A clip with no samples counts as nothing to play, just like a missing clip or a null
    // one-shot.
    const ClipPtr empty = std::make_shared<const Clip>("empty", 1, std::vector<float>{});
    source.setClip(empty);
    source.play();
    source.playOneShot(empty);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, ChangingTheClipStopsItButNotOneShots) {
    Mixer mixer;
    Source source = mixer.createSource();
    const ClipPtr first = constantClip(1.0);
    source.setClip(first);
    source.play();
    source.setClip(first); // the same clip again changes nothing
    mixer.advance(0.2);
    EXPECT_NEAR(source.time(), 0.2, 1e-6);

    source.playOneShot(constantClip(0.5));
    // Another clip object, though of the same length and level: it stops the main clip and sets
    // its time to 0, while the one-shot runs on for its 0.5 s.
    source.setClip(constantClip(1.0));
    EXPECT_EQ(source.time(), 0);
    EXPECT_TRUE(source.isPlaying()); // the one-shot
    mixer.advance(0.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST(MixerState, SourcesAreIndependent) {
    Mixer mixer;
    Source a = mixer.createSource(), b = mixer.createSource();
    a.setClip(constantClip(0.5));
    b.setClip(constantClip(0.5));
    a.play();
    mixer.advance(0.3);
    b.play();
    // At 0.6 s a is past its 0.5 s, while b, started 0.3 s later, is only at 0.3.
    mixer.advance(0.3);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    a.setVolume(0.2f);
    EXPECT_EQ(b.volume(), 1);
}

TEST(MixerState, HandlesMoveAndOutliveTheMixer) {
    Source kept;
    EXPECT_FALSE(kept.valid());
    {
        Mixer mixer;
        Source source = playing(mixer, constantClip(0.5));
        kept = std::move(source);
        EXPECT_FALSE(source.valid()); // NOLINT(bugprone-use-after-move): moved-from handles are empty
        mixer.advance(0.1);
        EXPECT_NEAR(kept.time(), 0.1, 1e-6);

        Source other = playing(mixer, constantClip(0.5));
        // Moves onto a handle that already holds a playing source, then moves back, so kept ends
        // up with the first source again.
        other = std::move(kept); // the source `other` held is destroyed
        kept = std::move(other);
    }
    // The mixer was destroyed at the end of the block, yet the handle stays valid and keeps its
    // last state.
    ASSERT_TRUE(kept.valid());
    EXPECT_TRUE(kept.isPlaying()); // nothing advances it any more, but it is still safe to use
    kept.stop();
    EXPECT_FALSE(kept.isPlaying());
}

} // namespace
} // namespace sw::audio
