/*
 * Draws the built-in sprites by name and checks their pixels, with no window or graphics device.
 * The name tables are shared: together they must equal the generator's own list, and each group is
 * then held to its own rule, such as white icons or machines with some yellow. Shape checks
 * compare how much of a row or column is solid, or look at single pixels. Image rows count from
 * the top here, so heights given from the bottom are flipped first.
 */
#include "platform/render/sprites/sprites.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace sw::render {
namespace {

// How much of a column (or, transposed, a row) is solid.
int solidInColumn(const Image& image, int x) {
    // Only pixels more than half opaque count, so soft edges don't blur the comparison between two
    // columns.
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        n += image.at(x, y).a > 128 ? 1 : 0;
    }
    return n;
}
int solidInRow(const Image& image, int y) {
    int n = 0;
    for (int x = 0; x < image.width; ++x) {
        n += image.at(x, y).a > 128 ? 1 : 0;
    }
    return n;
}

// A name in this table promises a pure white picture, because the tint is multiplied in when it is
// drawn.
const std::vector<std::string> kIcons{"panel", "circle", "lock", "arrow_left", "arrow_right", "arrow_up",
                                      "arrow_down", "star", "play", "pause", "gear", "music", "speaker",
                                      "home", "replay", "cross", "skip", "door"};
// Each of these must show opaque yellow somewhere, so a machine without any belongs in another
// table.
const std::vector<std::string> kMachines{"crane",       "excavator",     "truck",       "cutter",
                                         "bulldozer",   "mobile_crane",  "truck_crane", "trailer_truck",
                                         "road_roller", "mixer_truck",   "robot_arm",   "rocket"};
// Machines in parts, for pictures that move them: drawn on one canvas so that they fit together.
const std::vector<std::string> kParts{"crane_frame",      "crane_hook",       "excavator_tracks",
                                      "excavator_house",  "excavator_boom_1", "excavator_boom_2",
                                      "excavator_boom_3", "excavator_boom_4", "excavator_house_left",
                                      "excavator_boom_1_left", "excavator_boom_2_left",
                                      "excavator_boom_3_left", "excavator_boom_4_left"};
// The hands-on games' pieces and the hint's hand.
const std::vector<std::string> kTools{"brick", "pipe", "pipe_bend", "paint_pot", "brush", "hand", "hand_left"};

TEST(Sprites, EveryNameDrawsAPictureWithShapeAndSpace) {
    std::vector<std::string> expected = kIcons;
    expected.insert(expected.end(), kMachines.begin(), kMachines.end());
    expected.insert(expected.end(), kTools.begin(), kTools.end());
    expected.insert(expected.end(), kParts.begin(), kParts.end());
    // The generator must return its names in sorted order. Comparing whole lists catches a
    // missing, extra or repeated name, so a new sprite has to be added to one of the tables above.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sprites::names(), expected);
    for (const std::string& name : sprites::names()) {
        SCOPED_TRACE(name);
        const Image image = sprites::make(name, 64);
        ASSERT_EQ(image.width, 64);
        ASSERT_EQ(image.height, 64);
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                opaque += image.at(x, y).a == 255 ? 1 : 0;
                clear += image.at(x, y).a == 0 ? 1 : 0;
            }
        }
        // A part (a boom) is a slim piece of a whole picture.
        const bool part = std::find(kParts.begin(), kParts.end(), name) != kParts.end();
        // Out of 64 * 64 = 4096 pixels, 200 is about 5 percent: enough to rule out a blank picture
        // without fixing its shape.
        EXPECT_GT(opaque, part ? 100 : 200);
        // The panel is a background that may fill its whole square, so it isn't asked for empty
        // space.
        if (name != "panel") {
            EXPECT_GT(clear, 200);
        }
    }
}

TEST(Sprites, IconsAreWhiteToTakeATintAndMachinesHaveColour) {
    for (const std::string& name : kIcons) {
        const Image image = sprites::make(name, 48);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const Rgba8 p = image.at(x, y);
                // Fully clear pixels may hold any colour since they don't show. Partly clear ones
                // must be white too, or a tinted icon would get a dark rim.
                if (p.a > 0) {
                    ASSERT_EQ(p, (Rgba8{255, 255, 255, p.a})) << name << " at " << x << "," << y;
                }
            }
        }
    }
    for (const std::string& name : kMachines) {
        const Image image = sprites::make(name, 48);
        bool yellow = false;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const Rgba8 p = image.at(x, y);
                // Only opaque pixels count, so a faint edge can't pass for yellow.
                yellow = yellow || (p.a == 255 && p.r > 230 && p.g > 150 && p.b < 60);
            }
        }
        EXPECT_TRUE(yellow) << name << " should be construction yellow somewhere";
    }
}

TEST(Sprites, ShapesSitWhereTheirNamesSay) {
    const Image circle = sprites::make("circle", 32);
    EXPECT_EQ(circle.at(16, 16).a, 255);
    EXPECT_EQ(circle.at(0, 0).a, 0);
    EXPECT_GT(circle.at(16, 0).a, 0) << "touches the edge";

    const Image lock = sprites::make("lock", 64);
    // The height is a fraction from the bottom, turned into a row from the top: 0.35 * 64 = 22.4
    // becomes 22, and 63 - 22 gives row 41.
    EXPECT_EQ(lock.at(32, 64 - 1 - static_cast<int>(0.35f * 64)).a, 0) << "the keyhole is open";
    EXPECT_EQ(lock.at(16, 64 - 1 - static_cast<int>(0.3f * 64)).a, 255) << "the body is solid";
    EXPECT_EQ(lock.at(32, 64 - 1 - static_cast<int>(0.62f * 64)).a, 0) << "the shackle is a loop";

    // The head is wider than the shaft, so the side it points to is the fuller one.
    const Image right = sprites::make("arrow_right", 64);
    const Image left = sprites::make("arrow_left", 64);
    const Image up = sprites::make("arrow_up", 64);
    const Image down = sprites::make("arrow_down", 64);
    // Columns 19 and 45 lie about equally far from the middle, so the arrows can be compared side
    // against side.
    EXPECT_GT(solidInColumn(right, 45), solidInColumn(right, 19));
    EXPECT_GT(solidInColumn(left, 19), solidInColumn(left, 45));
    EXPECT_GT(solidInRow(up, 19), solidInRow(up, 45)) << "rows count from the top";
    EXPECT_GT(solidInRow(down, 45), solidInRow(down, 19));

    const Image gear = sprites::make("gear", 64);
    EXPECT_EQ(gear.at(32, 32).a, 0) << "the gear has a hole";
}

// The topmost row (counted from the top) with anything solid in it.
int topRow(const Image& image) {
    // An empty image gives its height, one past the last row. A blank first pose would then give
    // 64, which is not below the starting 64, and the lift test fails.
    for (int y = 0; y < image.height; ++y) {
        if (solidInRow(image, y) > 0) return y;
    }
    return image.height;
}

TEST(Sprites, MachinePartsFaceEitherWayAndTheBoomLifts) {
    // Facing left is the same drawing turned about the middle, so the house stays on its tracks.
    for (const std::string part : {"excavator_house", "excavator_boom_1", "excavator_boom_4"}) {
        SCOPED_TRACE(part);
        const Image right = sprites::make(part, 64);
        const Image left = sprites::make(part + "_left", 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Column x must match 63 - x exactly, soft edges included, so 0 pairs with 63 and
                // the middle falls between 31 and 32.
                ASSERT_EQ(left.at(x, y), right.at(63 - x, y)) << x << "," << y;
            }
        }
    }
    // The boom lifts from pose to pose.
    int previous = 64;
    for (int pose = 1; pose <= 4; ++pose) {
        // A smaller row is higher up, so each pose must start strictly above the one before it.
        const int top = topRow(sprites::make("excavator_boom_" + std::to_string(pose), 64));
        EXPECT_LT(top, previous) << "pose " << pose;
        previous = top;
    }
}

TEST(Sprites, UnknownNamesAndBadSizesAreRefusedClearly) {
    try {
        sprites::make("helicopter", 32);
        // Reached only if nothing was thrown. FAIL returns from the test and doesn't throw an
        // UnknownSprite, so the catch below can't hide it.
        FAIL() << "expected UnknownSprite";
    } catch (const sprites::UnknownSprite& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("helicopter"), std::string::npos);
        EXPECT_NE(message.find("excavator"), std::string::npos) << "lists what there is";
    }
    // The name is a good one here, so the size of 0 alone has to cause the refusal.
    EXPECT_THROW(sprites::make("star", 0), std::invalid_argument);
}

} // namespace
} // namespace sw::render
