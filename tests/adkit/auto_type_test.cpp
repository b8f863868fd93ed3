// The typewriter text: one character, the next frame, letterPause seconds of game time, the next.
#include <gtest/gtest.h>

#include "adkit/quenzo_auto_type.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class Typewriter : public EngineTest {
protected:
    Text& label(const std::string& name, const std::string& text = "") {
        Object& o = world().scene().createRoot(name);
        Text& t = o.addComponent<Text>();
        t.text = text;
        return t;
    }
    QuenzoAutoType& typer() { return world().scene().createRoot("Typer").addComponent<QuenzoAutoType>(); }
    // The frame numbers at which the label gained a character, from the frame of the call.
    std::vector<int> framesOfCharacters(Text& t, int frames) {
        // Sizes are in bytes and compared once a frame, so this lists the frames with a change:
        // two letters landing in one frame would give a single entry. Text already there at the
        // call counts as frame 0.
        std::vector<int> at;
        std::size_t seen = t.text.size();
        if (seen > 0) at.push_back(0);
        for (int f = 1; f <= frames; ++f) {
            runFrames(1);
            if (t.text.size() != seen) at.push_back(f);
            seen = t.text.size();
        }
        return at;
    }
};

TEST_F(Typewriter, EachCharacterFollowsAFrameAndTheLetterPause) {
    Text& t = label("Label", "old text");
    runFrames(1);
    typer().typeText(t, "abc");
    EXPECT_EQ(t.text, "a") << "cleared, then the first character at once";
    // 1/60 s for the frame plus 0.2 s: the 13th or 14th frame at 60 per second, about 0.217 s.
    const std::vector<int> at = framesOfCharacters(t, 40);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 0);
    EXPECT_EQ(at[1] - at[0], 13) << "0.2 s and one frame: 13 frames of 1/60 s";
    EXPECT_EQ(at[2] - at[1], 13);
    EXPECT_EQ(t.text, "abc");
}

TEST_F(Typewriter, APauseHoldsTheTypingAfterTheCurrentCharacter) {
    Text& t = label("Label");
    runFrames(1);
    typer().typeText(t, "abcd");
    // At 13 frames a character, "b" comes at frame 13 and "c" at 26, so 15 frames end at "ab". The
    // 120 frames at scale 0 would be long enough for the rest but must add nothing. The last 15
    // make 30 frames of running time: past 26, short of the 39 that "d" needs.
    runFrames(15);
    ASSERT_EQ(t.text, "ab");
    engine.time().setScale(0);
    runFrames(120);
    EXPECT_EQ(t.text, "ab");
    engine.time().setScale(1);
    runFrames(15);
    EXPECT_EQ(t.text, "abc");
}

TEST_F(Typewriter, TwoTypingsOnOneLabelInterleaveAndOtherChangesSurvive) {
    Text& t = label("Label", "x");
    runFrames(1);
    QuenzoAutoType& q = typer();
    q.typeText(t, "abc");
    q.typeText(t, "123");
    EXPECT_EQ(t.text, "1") << "the second call cleared the label again";
    // Both second letters fall due at frame 13, in the order of the calls, giving "1b2". The "!"
    // stays because each typing appends to the text it finds instead of writing back its own copy;
    // "c3" follows at frame 26.
    runFrames(14);
    t.text += "!";
    runFrames(14);
    EXPECT_EQ(t.text, "1b2!c3");
    EXPECT_EQ(q.message, "123");
}

TEST_F(Typewriter, EmptyMessagesWholeCharactersAndAStoppedObject) {
    Text& t = label("Label", "x");
    runFrames(1);
    QuenzoAutoType& q = typer();
    q.typeText(t, "");
    runFrames(30);
    EXPECT_EQ(t.text, "");
    // In UTF-8 these characters take two and three bytes, so a step of one byte would show a
    // broken character.
    q.typeText(t, "é✓");
    EXPECT_EQ(t.text, "é") << "a character is never cut in half";
    runFrames(14);
    EXPECT_EQ(t.text, "é✓");
    q.typeText(t, "stop");
    q.object().setActive(false);
    runFrames(60);
    EXPECT_EQ(t.text, "s") << "half typed stays so";
}

TEST_F(Typewriter, AutoTypeTypesTheAuthoredText) {
    Object& o = world().scene().createRoot("Story");
    Text& t = o.addComponent<Text>();
    t.text = "Hi!";
    // A pause of 0.1 s makes 7 frames a character: "H" in frame 1, the last one near frame 15,
    // well within the 21 frames run.
    o.addComponent<AutoType>().letterPause = 0.1f;
    runFrames(1);
    EXPECT_EQ(t.text, "H");
    runFrames(20);
    EXPECT_EQ(t.text, "Hi!");
    Object& bare = world().scene().createRoot("NoLabel");
    bare.addComponent<AutoType>();
    runFrames(2);
    EXPECT_EQ(bare.getComponent<AutoType>()->message, "");
}

} // namespace
} // namespace sw::test
