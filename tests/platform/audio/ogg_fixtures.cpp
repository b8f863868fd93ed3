/*
 * Encodes a sine tone into an Ogg Vorbis file with libvorbis, so that tests have real files to
 * open. Samples go to the encoder in chunks, come back as packets and are gathered into Ogg pages,
 * which writePages puts in the file. The headers have to go in first, and the end of the stream
 * has to be signalled before the last flush. freshFolder gives the running test a place for its
 * files.
 */
#include "ogg_fixtures.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

namespace sw::audio::test {

std::filesystem::path freshFolder() {
    // Null when no test is running, so call this only from a test or its fixture.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::path(testing::TempDir()) / "sw-ogg" / info->test_suite_name() / info->name();
    // A second call in the same test gets the same path and deletes what was written there.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

namespace {
void writePages(ogg_stream_state& stream, std::FILE* out, bool flush) {
    ogg_page page;
    // Pageout hands over a page only once enough data has gathered; flush forces out what is left,
    // however little.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
    }
}
} // namespace

std::filesystem::path writeTone(const std::filesystem::path& folder, const std::string& name, double seconds,
                                double hertz, float amplitude, int channels, int rate) {
    const std::filesystem::path path = folder / (name + ".ogg");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("cannot write " + path.string());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis encoder");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis wants its three headers first and in this order; the flush makes the audio start on a
    // page of its own.
    writePages(stream, out.get(), true);

    // Rounded to whole frames: 0.75 s at 44,100 Hz gives 33,075.
    const auto frames = static_cast<long>(std::lround(seconds * rate));
    const auto feed = [&](long count) {
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(stream, out.get(), false);
            }
        }
    };
    for (long start = 0; start < frames; start += 1024) {
        // The last chunk may be shorter: 33,075 frames make 32 chunks of 1024 and one of 307. The
        // sine uses start + f, so its phase runs on across chunks.
        const long count = std::min(1024L, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long f = 0; f < count; ++f)
            for (int c = 0; c < channels; ++c)
                buffer[c][f] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * (start + f) / rate));
        feed(count);
    }
    // A count of 0 tells the encoder that no more samples come, and it then hands over its
    // remaining blocks.
    feed(0); // the end of the stream
    writePages(stream, out.get(), true);

    // Taken down in reverse order of setup, since the block and dsp state rest on info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return path;
}

} // namespace sw::audio::test
