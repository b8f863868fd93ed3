// `sitework --render-picture`: a scene file drawn as its camera sees it, without its canvases, at
// the size asked for; a scene file with a mistake draws nothing and says where the mistake is.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/screenshot.h"
#include "support/scratch_folder.h"

namespace sw::test {
namespace {

const std::filesystem::path kPictures = SW_TEST_PICTURES;

// A status of -1 means that the program could not be started or did not exit normally, which keeps
// it apart from the exit codes the tests expect.
struct ProgramRun {
    int status = -1;
    std::string output;   // standard output and standard error
};

// The command goes through the shell, so the paths are quoted to keep spaces in them from
// splitting an argument, and 2>&1 brings error messages into the same pipe.
ProgramRun renderPicture(const std::filesystem::path& scene, const std::filesystem::path& out, const std::string& size) {
    const std::string command = std::string(SW_SITEWORK) + " --render-picture '" + scene.string() + "' '" + out.string() +
                                "' --size " + size + " 2>&1";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    // Reads until the program closes its end; only then does pclose wait for it and give the wait
    // status, from which the exit code is taken.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(RenderPicture, DrawsTheWorldAsItsCameraSeesItAtTheSizeAskedFor) {
    const ScratchFolder scratch("sw-render-picture-test");
    const std::filesystem::path out = scratch.path() / "red-box.png";
    const ProgramRun run = renderPicture(kPictures / "red-box.yaml", out, "160x90");
    // A run whose output mentions EGL is skipped and not failed, so this has to come before the
    // check of the status.
    if (run.output.find("EGL") != std::string::npos) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    const render::Image picture = render::readPng(out.string());
    ASSERT_EQ(picture.width, 160);
    ASSERT_EQ(picture.height, 90);
    // Half of 160 by 90 is (80, 45), the centre of the picture; y counts downwards, so row 85 lies
    // near the bottom edge.
    const render::Rgba8 middle = picture.at(80, 45);
    EXPECT_GT(middle.r, 120) << "the red box, not the canvas's blue cover";
    EXPECT_LT(middle.b, 90);
    const render::Rgba8 ground = picture.at(80, 85);
    EXPECT_GT(ground.g, ground.b) << "the grass below the box, not the cover";
}

TEST(RenderPicture, ASceneFileWithAMistakeDrawsNothingAndSaysWhere) {
    const ScratchFolder scratch("sw-render-picture-test");
    const std::filesystem::path out = scratch.path() / "misspelt.png";
    const std::filesystem::path scene = kPictures / "misspelt.yaml";
    const ProgramRun run = renderPicture(scene, out, "160x90");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(scene.generic_string() + ":5:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("/Box: MeshRenderer"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("colour"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace sw::test
