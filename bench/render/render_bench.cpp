// Frame times of the showcase site drawn offscreen: 2,000 primitives with sun shadows, ~500
// particles, a dozen UI panels with text and a test-ad banner, at 1280x720 by default.
//
//   sw_render_bench [--frames N] [--size WxH] [--shadow-map N] [--no-shadows]
//                   [--primitives N] [--particles N] [--png PATH]
#include "showcase_scene.h"
#include "frame_timing.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/screenshot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>


namespace {

struct Options {
    int frames = 300;
    // The first frames are drawn like the rest but kept out of the figures. With the defaults the
    // loop runs 320 times and records frames 20 to 319.
    int warmup = 20;
    int width = 1280;
    int height = 720;
    int shadowMap = 2048;
    sw::render::ShowcaseOptions scene;
    std::string png = "render_bench.png";
};

// Reads the options left to right, so a repeated option takes its last value. On false, main ends
// with status 2 before it creates a GL context; a failure while rendering ends with 1 instead.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last fails its own branch and ends up in the
        // final else, which reports it as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            // At least one frame must be measured, because the means divide by the sample count
            // and percentile() indexes into the samples. Text that is not a number gives 0 from
            // atoi, and so one frame.
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--size" && hasValue && std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height) == 2) {
            // sscanf looked at the value without consuming it, so it is skipped here. Both numbers
            // must be read: a bare "1280" matches only one and is reported as an incomplete
            // option.
            ++i;
        } else if (arg == "--shadow-map" && hasValue) {
            o.shadowMap = std::atoi(argv[++i]);
        } else if (arg == "--no-shadows") {
            o.scene.shadows = false;
        } else if (arg == "--primitives" && hasValue) {
            o.scene.primitives = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--particles" && hasValue) {
            o.scene.particles = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--png" && hasValue) {
            o.png = argv[++i];
        } else {
            std::fprintf(stderr, "unknown or incomplete option '%s'\n", arg.c_str());
            return false;
        }
    }
    // A size such as 0x720 has the right form and gets through the loop, so the range is checked
    // here.
    return o.width > 0 && o.height > 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    try {
        // Declared first so that it is destroyed last, after the scene, the renderer and the
        // target that are used with it.
        auto context = sw::render::HeadlessGlContext::create();
        sw::render::OffscreenTarget target(o.width, o.height);
        sw::render::Renderer renderer({o.shadowMap, 16u << 20});
        sw::render::ShowcaseScene scene(renderer, o.scene);

        std::vector<double> renderMs;
        std::vector<double> buildMs;
        // Scene time comes from the frame number and not from the clock, so a slow machine draws
        // the same pictures as a fast one: frame 60 shows second 1 on both.
        const float frameSeconds = 1.0f / 60.0f;
        double cpuAtStart = 0.0;
        for (int i = 0; i < o.warmup + o.frames; ++i) {
            // Read at the start of the first measured frame, which leaves setup and warm-up out of
            // the CPU figure.
            if (i == o.warmup) {
                cpuAtStart = sw::bench::processCpuMs();
            }
            const auto t0 = Clock::now();
            const sw::render::RenderFrame frame = scene.frame(static_cast<float>(i) * frameSeconds, o.width, o.height);
            const auto t1 = Clock::now();
            renderer.render(frame, target.target());
            // GL calls may return before the drawing is done. Without this wait, t2 would mostly
            // measure how long it takes to issue the commands.
            context->finish();
            const auto t2 = Clock::now();
            if (i >= o.warmup) {
                buildMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                renderMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            }
        }
        // Taken before any printing or the screenshot. It covers building the frame data as well
        // as rendering, and sums all threads, so it can exceed the wall time: four threads busy
        // for 10 ms each count as 40 ms.
        const double cpuPerFrame = (sw::bench::processCpuMs() - cpuAtStart) / o.frames;
        const double mean = std::accumulate(renderMs.begin(), renderMs.end(), 0.0) / static_cast<double>(renderMs.size());
        const double buildMean = std::accumulate(buildMs.begin(), buildMs.end(), 0.0) / static_cast<double>(buildMs.size());
        const sw::render::RenderStats& stats = renderer.lastStats();

        std::printf("renderer: %s\n", context->description().c_str());
        std::printf("scene: %dx%d, %zu instances, %zu particles, %zu UI quads, shadows %s (map %d)\n", o.width, o.height,
                    stats.instances, stats.particles, stats.uiQuads, o.scene.shadows ? "on" : "off", o.shadowMap);
        std::printf("per frame: %zu draw calls, %zu triangles\n", stats.drawCalls, stats.triangles);
        // percentile() sorts its own copy. For 300 samples p95 is index 284 (0.95 * 299 + 0.5, cut
        // to a whole number). The FPS figure is derived from the mean, so 8 ms gives 125.
        std::printf("render+finish over %d frames: mean %.2f ms, p50 %.2f ms, p95 %.2f ms, %.1f FPS\n", o.frames, mean,
                    sw::bench::percentile(renderMs, 0.5), sw::bench::percentile(renderMs, 0.95), 1000.0 / mean);
        std::printf("CPU time, all threads: %.1f ms per frame\n", cpuPerFrame);
        std::printf("frame data build (CPU, not in the figures above): mean %.3f ms\n", buildMean);

        // The pixels are read back after the timing, and show the last frame drawn.
        sw::render::writePng(o.png, target.readPixels());
        std::printf("screenshot: %s\n", std::filesystem::absolute(o.png).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
