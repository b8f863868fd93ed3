// The music as the build rendered it from the scores: every piece plays round without a click at
// the seam and without a gap at its start, at a loudness that leaves room for the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/ogg_stream.h"

namespace sw::audio {
namespace {

const std::filesystem::path kMusic = std::filesystem::path(SW_RENDERED_AUDIO_DIR) / "music";

TEST(RenderedMusic, EveryPieceLoopsCleanly) {
    for (const char* piece : {"menu", "site", "finale"}) {
        SCOPED_TRACE(piece);
        std::string error;
        auto stream = OggStream::open(kMusic / (std::string(piece) + ".ogg"), error);
        ASSERT_TRUE(stream) << error;
        ASSERT_EQ(stream->channels(), 2);
        EXPECT_GT(stream->frames(), 10u * 44100) << "long enough not to tire in a level";
        float peak = 0, biggestStep = 0;
        for (std::size_t f = 0; f < stream->frames(); ++f) {
            const float x = stream->sample(f, 0);
            peak = std::max(peak, std::abs(x));
            if (f > 0) biggestStep = std::max(biggestStep, std::abs(x - stream->sample(f - 1, 0)));
        }
        EXPECT_LT(peak, 0.7f);
        EXPECT_GT(peak, 0.2f);
        for (int channel : {0, 1}) {
            const float last = stream->sample(stream->frames() - 1, channel);
            const float first = stream->sample(0, channel);
            EXPECT_LE(std::abs(first - last), biggestStep) << "from the end round to the start, channel " << channel;
        }
        // What rang on past the end was folded onto the start: the piece never starts from silence.
        float start = 0;
        for (std::size_t f = 0; f < 441; ++f) start = std::max(start, std::abs(stream->sample(f, 0)));
        EXPECT_GT(start, 0.001f);
    }
}

} // namespace
} // namespace sw::audio
