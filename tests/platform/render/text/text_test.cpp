/*
 * Checks how text becomes pixels and how the resulting textures are kept. The first half asks a
 * real FontLibrary for font files and rasterised images, so it depends on fontconfig and the
 * DejaVu fonts being installed. The second half tests TextCache without any graphics: FakeTextures
 * hands out counted ids in place of real textures, and the release callback notes which ids the
 * cache gives up. Eviction depends on both the byte bound and the current frame, so the order of
 * beginFrame() and get() calls matters in those tests.
 */
#include "platform/render/text/font_library.h"
#include "platform/render/text/text_cache.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace sw::render {
namespace {

// Drops the folder, so the tests hold wherever a system installs its fonts.
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The number of rows holding any ink.
int inkedRows(const Image& image) {
    int rows = 0;
    for (int y = 0; y < image.height; ++y) {
        bool ink = false;
        for (int x = 0; x < image.width && !ink; ++x) {
            // The loop condition stops at the first inked pixel, so a row counts once however much
            // ink it has.
            ink = image.at(x, y).a > 128;
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

class FontLibraryTest : public ::testing::Test {
protected:
    FontLibrary fonts;
};

TEST_F(FontLibraryTest, FontconfigFindsDejaVuByDefaultAndByStyle) {
    EXPECT_EQ(fileName(fonts.findFontFile("")), "DejaVuSans.ttf");
    EXPECT_EQ(fileName(fonts.findFontFile("DejaVu Sans")), "DejaVuSans.ttf");
    EXPECT_EQ(fileName(fonts.findFontFile("DejaVu Sans:bold")), "DejaVuSans-Bold.ttf");
    EXPECT_FALSE(fonts.findFontFile("No Such Family Anywhere").empty()) << "falls back to a font";
}

TEST_F(FontLibraryTest, TextComesOutAsWhiteGlyphsThatGrowWithTheSize) {
    const Image small = fonts.rasterise("Sitework", {"", 16, TextAlign::Left, 0});
    const Image large = fonts.rasterise("Sitework", {"", 32, TextAlign::Left, 0});
    ASSERT_FALSE(small.empty());
    // Doubling the size should roughly double the image; asking for just one and a half times
    // leaves room for rounding and hinting.
    EXPECT_GT(large.width, small.width * 3 / 2);
    EXPECT_GT(large.height, small.height * 3 / 2);
    int solid = 0;
    int clear = 0;
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const Rgba8 p = large.at(x, y);
            solid += p.a == 255 ? 1 : 0;
            clear += p.a == 0 ? 1 : 0;
            if (p.a > 0) {
                EXPECT_EQ(p.r + p.g + p.b, 3 * 255);
            }
        }
    }
    EXPECT_GT(solid, 50);
    EXPECT_GT(clear, 50);
    EXPECT_TRUE(fonts.rasterise("", {"", 16, TextAlign::Left, 0}).empty());
}

TEST_F(FontLibraryTest, WrappingBreaksLinesWithinTheWidth) {
    const std::string text = "Drive the truck to the crane and load the blocks";
    const Image oneLine = fonts.rasterise(text, {"", 20, TextAlign::Left, 0});
    // The last field is the width to wrap at, 120 pixels here; the 0 used above leaves the text on
    // one line.
    const Image wrapped = fonts.rasterise(text, {"", 20, TextAlign::Centre, 120});
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, oneLine.height * 3);
    const Image twoLines = fonts.rasterise("Level\nFour", {"", 20, TextAlign::Left, 0});
    // Inked rows are compared rather than image heights, so an empty second line could not pass.
    EXPECT_GT(inkedRows(twoLines), inkedRows(fonts.rasterise("Level", {"", 20, TextAlign::Left, 0})) * 3 / 2);
}

struct FakeTextures {
    int made = 0;
    std::vector<TextureId> released;
    TextCache::Make maker(int width, int height) {
        // Ids start at 1 and rise with each texture made, so the tests can name a texture by the
        // order of its creation. The lambda keeps a pointer to this object, which must outlive it.
        return [this, width, height](const TextKey&) { return TextTexture{static_cast<TextureId>(++made), width, height}; };
    }
};

TextKey key(std::string text) {
    return {std::move(text), "", 16, 0, TextAlign::Left};
}

TEST(TextCache, HitsReuseTheTextureAndMissesMakeOne) {
    FakeTextures textures;
    // Declared after textures on purpose: the cache releases what it holds when destroyed, and the
    // callback then still needs a living vector to write to.
    TextCache cache(1 << 20, [&](TextureId id) { textures.released.push_back(id); });
    const TextureId first = cache.get(key("a"), textures.maker(10, 10)).texture;
    EXPECT_EQ(cache.get(key("a"), textures.maker(10, 10)).texture, first);
    EXPECT_EQ(textures.made, 1);
    TextKey bigger = key("a");
    bigger.pixelSize = 17;
    EXPECT_NE(cache.get(bigger, textures.maker(10, 10)).texture, first) << "every key field counts";
    // A 10 by 10 texture counts as 400 bytes, four per pixel, and two different keys were made.
    EXPECT_EQ(cache.bytes(), 2u * 400u);
}

TEST(TextCache, OverTheBoundTheLeastRecentlyUsedGoesFirst) {
    FakeTextures textures;
    TextCache cache(3 * 400, [&](TextureId id) { textures.released.push_back(id); });
    for (const char* s : {"a", "b", "c"}) {
        // Each text gets a frame of its own, because entries used in the current frame are
        // protected from eviction.
        cache.beginFrame();
        cache.get(key(s), textures.maker(10, 10));
    }
    cache.beginFrame();
    cache.get(key("a"), textures.maker(10, 10)); // "b" is now the oldest
    // A fourth texture would bring the total to 1600 bytes against a bound of 1200. The order of
    // use is now b, c, a, so b goes, and it was the second made: id 2.
    cache.get(key("d"), textures.maker(10, 10));
    EXPECT_EQ(textures.released, std::vector<TextureId>{2});
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_LE(cache.bytes(), 3u * 400u);
}

TEST(TextCache, TextDrawnThisFrameStaysEvenOverTheBound) {
    FakeTextures textures;
    // The bound has room for one texture, yet three are requested within a single frame.
    TextCache cache(400, [&](TextureId id) { textures.released.push_back(id); });
    cache.beginFrame();
    for (const char* s : {"a", "b", "c"}) {
        cache.get(key(s), textures.maker(10, 10));
    }
    EXPECT_TRUE(textures.released.empty());
    EXPECT_EQ(cache.size(), 3u);
    cache.beginFrame();
    cache.get(key("d"), textures.maker(10, 10));
    // With d the total is 1600 bytes, and d alone fills the bound of 400, so all three older
    // entries have to go.
    EXPECT_EQ(textures.released.size(), 3u) << "last frame's entries give way";
}

TEST(TextCache, ReleasesEverythingWhenDestroyed) {
    FakeTextures textures;
    {
        // At 64 bytes each the two textures are far below the bound, so the releases counted after
        // this block can come only from the destructor.
        TextCache cache(1 << 20, [&](TextureId id) { textures.released.push_back(id); });
        cache.get(key("a"), textures.maker(4, 4));
        cache.get(key("b"), textures.maker(4, 4));
    }
    EXPECT_EQ(textures.released.size(), 2u);
}

} // namespace
} // namespace sw::render
