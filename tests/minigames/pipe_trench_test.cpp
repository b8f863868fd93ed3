// The pipe trench: six stretches in a chain, each taking its own kind of pipe; the water at the
// sixth and the end of the level 3 s later; the hand-over to the next stretch and its hint.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "minigames/pipe_drop.h"
#include "platform/core/object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/ui/graphic.h"
#include "support/level_fixture.h"
#include "support/tray_piece.h"

namespace sw::test {
namespace {

// The kind of pipe each stretch takes: straight ones, with a bend third and last.
const char* const kKinds[] = {"Straight", "Straight", "Bend", "Straight", "Straight", "Bend"};

// Builds a slot holding one pipe. The kind becomes the pipe's object name, and the slot in between
// keeps paths apart when several pipes are called Straight. A Draggable also gets a hint and a
// pile to refer to; the other handle class goes without. The slot's text starts at column 10 and
// its child at 14, since indentation decides the nesting in YAML.
std::string pipeHandle(const std::string& slot, const std::string& kind, int x, const char* handleClass = "PipesDrag") {
    const std::string handle = std::string("{class: ") + handleClass + ", Sprite: [Picture]" +
                               (std::string(handleClass) == "Draggable" ? ", Tutorail: /Canvas/Note, Pile: /Canvas/Note" : "") + "}";
    return "          - name: " + slot + "\n"
           "            components:\n"
           "              - {class: RectTransform, anchoredPosition: [" + std::to_string(x) + ", 0], sizeDelta: [90, 90]}\n"
           "            children:\n" +
           trayPiece(14, kind, handle, "sizeDelta: [90, 90]");
}

// A tray of six pipes and a bend under the wrong handle; the six stretches of the trench with their
// hints on the overlay, each over its own part of the screen; the pipes in the world, laid out
// in the ghost look until laid; the water.
std::string trench(bool lastTaskMissing = false) {
    std::string s = R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Tray
        components:
          - {class: RectTransform, anchoredPosition: [0, -280], sizeDelta: [1200, 120]}
        children:
)";
    // Slots are 130 apart and 90 wide, so neighbours never overlap: the first lies at -500, the
    // sixth at -500 + 130 * 5 = 150, and the odd one at 400.
    for (int i = 1; i <= 6; ++i) s += pipeHandle("Slot" + std::to_string(i), kKinds[i - 1], -500 + 130 * (i - 1));
    s += pipeHandle("OddSlot", "Bend", 400, "Draggable");
    s += R"(      - name: Note
        components:
          - {class: RectTransform, sizeDelta: [10, 10]}
      - name: Trench
        components:
          - {class: RectTransform, anchoredPosition: [0, 100], sizeDelta: [1200, 200]}
        children:
)";
    for (int i = 1; i <= 6; ++i) {
        // For the sixth stretch next would be 7, which does not exist; last puts the YAML null ~
        // in both places where it would be used.
        const std::string n = std::to_string(i), next = std::to_string(i + 1);
        const bool last = i == 6;
        // Stretch 1 alone starts active, so the others can take a pipe only after the hand-over.
        // Centres run from -500 to 500 in steps of 200, leaving gaps of 20 between stretches 180
        // wide. With lastTaskMissing, the fifth still names its next stretch but has no next hint.
        // Entries in meshes and mats pair up by position: pipe-blue for the pipe, steel for its
        // joint.
        s += "          - name: Stretch" + n + "\n" + (i == 1 ? "" : "            active: false\n") +
             "            components:\n"
             "              - {class: RectTransform, anchoredPosition: [" + std::to_string(-500 + 200 * (i - 1)) + ", 0], sizeDelta: [180, 180]}\n"
             "              - {class: Image, color: \"#00000000\"}\n"
             "              - class: PipeDrop\n"
             "                dragObj: /Canvas/Tray/Slot" + n + "/" + kKinds[i - 1] + "\n"
             "                meshes: [/World/Pipe" + n + ", /World/Pipe" + n + "/Joint]\n"
             "                mats: [pipe-blue, steel]\n"
             "                NextDropObj: " + (last ? "~" : "../Stretch" + next) + "\n" +
             "                NextTask: " + (last || (lastTaskMissing && i == 5) ? "~" : "/World/Hint" + next) + "\n" +
             "                Particle: /World/Water\n"
             "                Pipes: /Canvas/Tray\n";
    }
    s += "  - name: World\n    children:\n      - name: Water\n        components:\n          - {class: ParticleSystem, emitting: false}\n";
    // Every world pipe and joint starts in the marker material, so a change of material shows that
    // its stretch was filled. Hint 1 starts active and the rest wait for their turn.
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        s += "      - name: Pipe" + n + "\n        components:\n          - {class: MeshRenderer, material: marker}\n"
             "        children:\n          - name: Joint\n            components:\n              - {class: MeshRenderer, material: marker}\n";
        s += "      - {name: Hint" + n + (i == 1 ? "" : ", active: false") + "}\n";
    }
    return s;
}

class PipeTrench : public LevelTest {
protected:
    // Loading happens here and not in a constructor, because a derived fixture can then replace it
    // and load its own variant of the trench instead of this one.
    void SetUp() override { load(trench(), 7, 7); }
    // Call this in order from 1: a later stretch is inactive, and so takes no drop, until the one
    // before it has been filled.
    void lay(int i) { drag(centreOf(pipe(i) + "/Picture"), centreOf("/Canvas/Trench/Stretch" + std::to_string(i))); }
    static std::string pipe(int i) { return "/Canvas/Tray/Slot" + std::to_string(i) + "/" + kKinds[i - 1]; }
    // Looks at the whole chain of parents, so an object under a hidden parent counts as hidden
    // even when its own flag is set.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    ParticleSystem& water() { return *at("/World/Water").getComponent<ParticleSystem>(); }
};

TEST_F(PipeTrench, SixPipesLayTheTrenchTheWaterRunsAndTheLevelEndsOnce3sLater) {
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("pipe " + std::to_string(i));
        // Checked before each pipe, the sixth included, so water that started early would be
        // caught.
        EXPECT_FALSE(water().isEmitting());
        lay(i);
        EXPECT_EQ(Counter::Count, i);
        EXPECT_EQ(logLines().back(), std::to_string(i));
        // The pipe's own flag is read here because the sixth pipe also hides the tray, which would
        // make any pipe look gone.
        EXPECT_FALSE(at(pipe(i)).activeSelf()) << "laid: gone from the tray, no slide home";
        EXPECT_EQ(at("/World/Pipe" + std::to_string(i)).getComponent<MeshRenderer>()->material.name, "pipe-blue");
        EXPECT_EQ(at("/World/Pipe" + std::to_string(i) + "/Joint").getComponent<MeshRenderer>()->material.name, "steel");
        EXPECT_FALSE(shown("/Canvas/Trench/Stretch" + std::to_string(i)));
        if (i < 6) {
            EXPECT_TRUE(shown("/Canvas/Trench/Stretch" + std::to_string(i + 1)));
            EXPECT_TRUE(shown("/World/Hint" + std::to_string(i + 1)));
        }
    }
    EXPECT_TRUE(water().isEmitting());
    EXPECT_FALSE(shown("/Canvas/Tray"));
    // The end comes 3 s after the sixth pipe: 2.9 s is just short of it, and 0.2 s more makes 3.1
    // s. The count stays at 6 through the wait and returns to 0 on completion.
    runFor(2.9);
    EXPECT_FALSE(completed());
    EXPECT_EQ(Counter::Count, 6);
    runFor(0.2);
    EXPECT_TRUE(completed());
    EXPECT_EQ(Counter::Count, 0);
    // The level was loaded as 7, so finishing it unlocks 8.
    EXPECT_EQ(prefs().LevelUnlock(), 8);
    // Longer than the 3 s delay, so a second ending started by mistake would have time to reach
    // the log.
    runFor(4);
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), "Level Complete Fun"), 1);
}

TEST_F(PipeTrench, TheWrongPipeSlidesHomeAndCountsNothing) {
    struct Case {
        const char* piece;
        const char* why;
    };
    // The first piece has the right handle class but the wrong kind; the second is a bend under a
    // Draggable. Both must leave the count, the stretch and the world pipe untouched.
    for (const Case& c : {Case{"/Canvas/Tray/Slot3/Bend", "a bend where a straight pipe goes"},
                          Case{"/Canvas/Tray/OddSlot/Bend", "a piece of another game"}}) {
        SCOPED_TRACE(c.why);
        const glm::vec2 home = centreOf(std::string(c.piece) + "/Picture");
        drag(home, centreOf("/Canvas/Trench/Stretch1"));
        EXPECT_EQ(Counter::Count, 0);
        EXPECT_TRUE(at(c.piece).activeSelf());
        EXPECT_TRUE(shown("/Canvas/Trench/Stretch1"));
        EXPECT_EQ(at("/World/Pipe1").getComponent<MeshRenderer>()->material.name, "marker");
        runFor(0.6);
        EXPECT_EQ(centreOf(std::string(c.piece) + "/Picture"), home);
    }
}

TEST_F(PipeTrench, TwoFingersLayingAtOnceDoNotTakeEachOthersPipe) {
    // Finger 1 brings the first straight pipe to the first stretch, finger 2 the bend to it too.
    const glm::vec2 first = centreOf(pipe(1) + "/Picture"), bend = centreOf(pipe(3) + "/Picture");
    const glm::vec2 stretch = centreOf("/Canvas/Trench/Stretch1");
    down(first, 1);
    down(bend, 2);
    // Both drags are under way before either pipe reaches the stretch, so the two pieces are in
    // the air together.
    moveTo(first + glm::vec2(0, 50), 1);
    moveTo(bend + glm::vec2(0, 50), 2);
    moveTo(stretch, 2);
    // The straight pipe arrives last but the bend is released first. A stretch that judged by the
    // latest arrival would take the bend's release for the right pipe. The 10 pixel offset is well
    // inside its width of 180.
    moveTo(stretch + glm::vec2(10, 0), 1);
    up(stretch, 2);
    EXPECT_EQ(Counter::Count, 0) << "the bend is not for this stretch";
    EXPECT_TRUE(at(pipe(3)).activeSelf());
    // The straight pipe must still be accepted after the refused bend, and its success must not
    // remove the bend.
    up(stretch + glm::vec2(10, 0), 1);
    EXPECT_EQ(Counter::Count, 1);
    EXPECT_FALSE(at(pipe(1)).activeSelf());
    EXPECT_TRUE(at(pipe(3)).activeSelf());
}

class PipeTrenchWithoutLastHint : public PipeTrench {
protected:
    // Replaces the base SetUp without calling it, so just the variant level is loaded.
    void SetUp() override { load(trench(true), 7, 7); }
};

TEST_F(PipeTrenchWithoutLastHint, AStretchWithoutItsNextHintHandsOverToNoOne) {
    // The hand-over needs both the next stretch and its hint. The fifth pipe itself still counts,
    // giving 5, but the chain stops there.
    for (int i = 1; i <= 5; ++i) lay(i);
    EXPECT_FALSE(shown("/Canvas/Trench/Stretch6")) << "the fifth names the sixth, but not its hint";
    EXPECT_EQ(Counter::Count, 5);
}

} // namespace
} // namespace sw::test
