/*
 * Checks that pictures survive being written to a PNG file and read back, and that failures are
 * reported as PngError. The files go into the test framework's temporary folder and are removed
 * after use.
 */
#include "platform/render/screenshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace sw::render {
namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// Whether or not anything in it is see-through: an opaque picture goes without its alpha channel
// (the colour type in the file's header, byte 25: 2 for RGB, 6 for RGBA), and reads back the same.
TEST(Png, WrittenPicturesReadBackExactly) {
    for (const bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "see-through");
        // Width and height differ, so swapping them can't go unnoticed.
        Image image(5, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Every colour fits a byte, as x * 50 and y * 100 both end at 200. In the
                // see-through picture alpha falls from 255 in the first column to 95 in the last,
                // so a single column stays opaque.
                image.set(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                                 static_cast<std::uint8_t>(opaque ? 255 : 255 - x * 40)});
            }
        }
        const std::string path = tempPath("round_trip.png");
        writePng(path, image);
        const Image back = readPng(path);
        EXPECT_EQ(back.width, 5);
        EXPECT_EQ(back.height, 3);
        EXPECT_EQ(back.rgba, image.rgba);
        std::ifstream file(path, std::ios::binary);
        // Before the colour type come the signature (8 bytes), the chunk's length and type (4
        // each), width and height (4 each) and the bit depth (1), 25 in all.
        file.seekg(25);
        EXPECT_EQ(file.get(), opaque ? 2 : 6);
        std::remove(path.c_str());
    }
}

TEST(Png, FailuresNameTheFileAndTheReason) {
    // The folder doesn't exist and the writer is expected to fail, not to create it.
    const std::string missing = tempPath("no_such_dir/shot.png");
    try {
        writePng(missing, Image(2, 2));
        FAIL();
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_THROW(readPng(tempPath("absent.png")), PngError);
    // A picture without pixels is refused with an error.
    EXPECT_THROW(writePng(tempPath("empty.png"), Image()), PngError);

    const std::string garbage = tempPath("garbage.png");
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read.
    std::ofstream(garbage) << "this is not a picture";
    try {
        readPng(garbage);
        FAIL();
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find("garbage.png"), std::string::npos);
    }
    std::remove(garbage.c_str());
}

} // namespace
} // namespace sw::render
