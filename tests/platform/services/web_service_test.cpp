// Downloads over a real HTTP connection to a server on 127.0.0.1 that the test starts: the limits
// on every download, errors that say what went wrong, and pictures decoded or refused.
#include <gtest/gtest.h>

#include "platform/services/picture.h"
#include "platform/services/web_service.h"
#include "support/loopback_server.h"
#include "support/test_pictures.h"

namespace sw::test {
namespace {

using Connection = LoopbackServer::Connection;

// The lambda copies status, body and headers, because the server calls it after this function has
// returned.
LoopbackServer::Handler answer(int status, std::string body, std::string headers = "") {
    return [=](Connection& c) { c.send(LoopbackServer::response(status, body, headers)); };
}
LoopbackServer::Handler redirect(std::string to) {
    return answer(302, "", "Location: " + to + "\r\n");
}

class Downloads : public ::testing::Test {
protected:
    // Small limits make the failures quick to provoke. 64 * 1024 is the 65536 that the size errors
    // quote, and a transfer below 64 bytes per second for one second counts as too slow.
    Downloads() {
        WebLimits limits;
        limits.maxBytes = 64 * 1024;
        limits.lowSpeedBytesPerSecond = 64;
        limits.lowSpeedSeconds = 1;
        WebService::get().useTransport(makeCurlTransport(limits));
    }
    // WebService::get() is shared by the whole process, so the transport set above would otherwise
    // stay in place for later tests.
    ~Downloads() override { WebService::get().reset(); }

    // Starts one download and drives it to its end, so callers can read error, text and progress
    // at once without running frames.
    WebRequestRef fetch(const std::string& url, Download kind = Download::Text) {
        WebRequestRef r = WebService::get().download(url, kind);
        WebService::get().finishInFlight();
        EXPECT_TRUE(r->done());
        return r;
    }
};

TEST_F(Downloads, WhatEachServerAnswerEndsAs) {
    // 102400 bytes, well over the 65536 limit. One handler below holds this string by reference,
    // so it is declared before the server and outlives it.
    const std::string big(100 * 1024, 'x');
    const std::string feed = "<games><count id='1'/></games>";
    // The redirect chain starting at /r1 takes three hops to reach /feed.xml, and /r0 puts a
    // fourth in front. The gzip bomb unpacks to 8 MiB of one repeated character, which compresses
    // to far less than the limit, so the limit has to count unpacked bytes.
    std::map<std::string, LoopbackServer::Handler> routes{
        {"/feed.xml", answer(200, feed)},
        {"/missing.xml", answer(404, "gone")},
        {"/broken.xml", answer(500, "oops")},
        {"/slow.xml", [](Connection& c) {
             // Promises 5000 bytes, sends 7 and then keeps the connection open. The transfer
             // neither ends nor moves on, which leaves the low-speed limit to stop it.
             c.send("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<games>");
             c.waitForClose();
         }},
        {"/truncated.xml", [](Connection& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<games><count"); }},
        {"/announced-big.xml", answer(200, big)},
        {"/unannounced-big.xml", [&](Connection& c) { c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big); }},
        {"/gzip-bomb.xml", answer(200, gzipBytes(std::string(8u << 20, '<')), "Content-Encoding: gzip\r\n")},
        {"/gzip-small.xml", answer(200, gzipBytes(feed), "Content-Encoding: gzip\r\n")},
        {"/loop", redirect("/loop")},
        {"/r1", redirect("/r2")}, {"/r2", redirect("/r3")}, {"/r3", redirect("/feed.xml")},
        {"/r0", redirect("/r1")},
        {"/to-file", redirect("file:///etc/passwd")},
    };
    LoopbackServer server(routes, 40);
    struct Case {
        const char* path;
        const char* errorStart;   // "" for success
        bool body;
    } cases[] = {
        {"/feed.xml", "", true},
        {"/gzip-small.xml", "", true},
        {"/r1", "", true},                                  // three redirects are allowed
        {"/missing.xml", "HTTP/1.1 404", false},
        {"/broken.xml", "HTTP/1.1 500", false},
        {"/slow.xml", "Timeout was reached: Operation too slow", false},
        {"/truncated.xml", "Transferred a partial file", false},
        {"/announced-big.xml", "the download is larger than 65536 bytes", false},
        {"/unannounced-big.xml", "the download is larger than 65536 bytes", false},
        {"/gzip-bomb.xml", "the download is larger than 65536 bytes", false},
        {"/loop", "Number of redirects hit maximum amount", false},
        {"/r0", "Number of redirects hit maximum amount", false},
        {"/to-file", "Unsupported protocol", false},
    };
    for (const Case& c : cases) {
        WebRequestRef r = fetch(server.url(c.path));
        // Compares just the first part of the message, as the rest may hold details. An empty
        // errorStart matches every message here, so the next check is the one that demands no
        // error for a success.
        EXPECT_EQ(r->error().substr(0, std::string(c.errorStart).size()), c.errorStart) << c.path << ": " << r->error();
        EXPECT_EQ(r->error().empty(), std::string(c.errorStart).empty()) << c.path;
        // A failed download gives no text at all, even when part of the body arrived, as with
        // /truncated.xml.
        EXPECT_EQ(r->text(), c.body ? feed : "") << c.path;
        EXPECT_EQ(r->progress() == 1.0f, c.body) << c.path << ": full progress only for a complete download";
    }
}

// These addresses are refused with the service's own message. A redirect to a file address, in the
// test above, passes this first check and fails later with the transport's error instead.
TEST_F(Downloads, OnlyHttpAndHttpsAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "/etc/passwd"}) {
        WebRequestRef r = fetch(url);
        EXPECT_EQ(r->error(), "only http and https addresses are downloaded") << url;
    }
}

TEST_F(Downloads, PicturesAreDecodedOffTheGameThreadOrRefused) {
    // Each bad picture fails at a different stage: 2049 is one pixel over the allowed width, the
    // XML text has no PNG signature, and the first 60 bytes of a PNG hold the signature and the
    // header with its size but not the whole image.
    std::map<std::string, LoopbackServer::Handler> routes{
        {"/ok.png", answer(200, pngBytes(64, 32))},
        {"/huge.png", answer(200, pngBytes(2049, 4))},
        {"/text.png", answer(200, "<games/>")},
        {"/cut.png", answer(200, pngBytes(64, 64).substr(0, 60))},
    };
    LoopbackServer server(routes, 10);
    WebRequestRef ok = fetch(server.url("/ok.png"), Download::Picture);
    EXPECT_EQ(ok->error(), "");
    EXPECT_FALSE(ok->textureName().empty());
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {{"/huge.png", "the picture is larger than 2048 x 2048"},
                 {"/text.png", "the picture is not a PNG file"},
                 {"/cut.png", "the picture could not be decoded"}};
    for (const Case& c : cases) {
        WebRequestRef r = fetch(server.url(c.path), Download::Picture);
        EXPECT_EQ(r->error().substr(0, std::string(c.error).size()), c.error) << c.path << ": " << r->error();
        EXPECT_TRUE(r->textureName().empty());
        // The bytes arrived in full, yet progress stays below 1 because the picture was refused.
        EXPECT_LT(r->progress(), 1.0f);
    }
}

TEST(OfflineDownloads, EndAtTheNextFrameWithoutTraffic) {
    // After a reset there is no transport. The request is still handed out unfinished, and
    // collect() is what ends it, so callers meet the same order of events as with a real download.
    WebService::get().reset();
    WebRequestRef r = WebService::get().download("http://127.0.0.1:9/feed.xml", Download::Text);
    EXPECT_FALSE(r->done());
    WebService::get().collect();
    EXPECT_TRUE(r->done());
    EXPECT_EQ(r->error(), WebService::kOfflineError);
}

TEST(PictureDecoding, TheDecodedPictureIsTheServedOne) {
    PictureDecode d = decodePicture(pngBytes(3, 2));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.picture.width, 3);
    EXPECT_EQ(d.picture.height, 2);
    // 3 x 2 pixels at 4 bytes each make 24. The assertion stops the test on a shorter buffer,
    // before the lines below index into it.
    ASSERT_EQ(d.picture.rgba.size(), 24u);
    EXPECT_EQ(d.picture.rgba[0], 250);
    EXPECT_EQ(d.picture.rgba[3], 255);
    EXPECT_EQ(decodePicture("").error, "the picture is not a PNG file");
}

// The bytes with one byte of the chunk `type` changed: `back` bytes before the chunk's end (its
// checksum is the last 4), in its last occurrence.
std::string damaged(std::string png, const char* type, std::size_t back) {
    const std::size_t at = png.rfind(type);
    const std::size_t length = std::size_t(static_cast<unsigned char>(png[at - 2])) << 8 | static_cast<unsigned char>(png[at - 1]);
    png[at + 4 + length + 4 - back] ^= 0x5A;
    return png;
}

// Each chunk's checksum is checked, the last data chunk's and the end chunk's as well, which the
// decoder itself would read past.
TEST(PictureDecoding, EveryDamagedChunkIsRefused) {
    const std::string good = pngBytes(8, 8);
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;   // "" when the picture decodes
    } cases[] = {
        {"sound", good, ""},
        {"the header's checksum", damaged(good, "IHDR", 1), "the picture could not be decoded: it has a damaged IHDR chunk"},
        {"the last data chunk's checksum", damaged(good, "IDAT", 1), "the picture could not be decoded: it has a damaged IDAT chunk"},
        {"a byte of the last data chunk", damaged(good, "IDAT", 5), "the picture could not be decoded: it has a damaged IDAT chunk"},
        {"the end chunk's checksum", damaged(good, "IEND", 4), "the picture could not be decoded: it has a damaged IEND chunk"},
        {"a file cut inside a chunk", good.substr(0, good.size() - 3), "the picture could not be decoded: it is cut short"},
        {"bytes after the end chunk", good + "trailing", ""},
    };
    for (const Case& c : cases) {
        const PictureDecode d = decodePicture(c.bytes);
        EXPECT_EQ(d.error, c.error) << c.what;
        EXPECT_EQ(d.picture.rgba.empty(), *c.error != 0) << c.what;
    }
}

} // namespace
} // namespace sw::test
