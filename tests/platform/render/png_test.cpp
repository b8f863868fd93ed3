/*
 * Writes small pictures to the temporary directory and reads them back, then makes both functions
 * fail. A round trip must keep each byte, and a failure must arrive as a PngError whose text names
 * the file.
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

TEST(Png, WrittenPicturesReadBackExactly) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Red follows x, green follows y and alpha falls with x, so swapped axes or channels
            // would show. The values stay within a byte: at most 200 for the colours and at least
            // 95 for alpha.
            image.set(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                             static_cast<std::uint8_t>(255 - x * 40)});
        }
    }
    const std::string path = tempPath("round_trip.png");
    writePng(path, image);
    const Image back = readPng(path);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, image.rgba);
    std::remove(path.c_str());
}

TEST(Png, FailuresNameTheFileAndTheReason) {
    const std::string missing = tempPath("no_such_dir/shot.png");
    try {
        writePng(missing, Image(2, 2));
        FAIL();
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_THROW(readPng(tempPath("absent.png")), PngError);
    // An image without pixels is refused, since PNG has no way to store a width or height of zero.
    EXPECT_THROW(writePng(tempPath("empty.png"), Image()), PngError);

    const std::string garbage = tempPath("garbage.png");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // readPng opens it.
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
