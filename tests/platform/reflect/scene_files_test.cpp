// The project's scene files: the check CI runs over every scene and template, the scenes the game
// registers by name, and the format reference for level authors, whose example must load.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/scene_registry.h"
#include "platform/reflect/scene_files.h"
#include "support.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"
#include "test_classes.h"

namespace sw::test {
namespace {

// The folder comes from the build as a macro, so the tests find it wherever they are started.
const std::filesystem::path kFixtures = SW_REFLECT_FIXTURES;

// Messages name files as the caller names the assets folder; the tests name it relative.
class InFixtures : public EngineTest {
protected:
    // The current folder belongs to the whole process. The old one is saved in the initialiser,
    // before the body changes it, and the destructor puts it back for the tests that follow.
    InFixtures() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(kFixtures); }
    ~InFixtures() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// No pictures are mentioned in the summary, while the bad folder, which has one, gets a count for
// it.
TEST_F(InFixtures, CheckPassesWhenEverySceneAndTemplateIsSound) {
    std::ostringstream out;
    EXPECT_EQ(checkSceneFiles("good", out), 0);
    EXPECT_EQ(out.str(), "2 scenes and 2 templates checked: no errors\n");
}

// Templates come first, then scenes, then pictures. A fault inside a template is spelled out once,
// at the template, and each file that uses it gets only a short line at the place of use. That
// makes 2 + 1 + 3 + 1 = 7 errors.
TEST_F(InFixtures, CheckListsEveryErrorOnceAndFails) {
    std::ostringstream out;
    EXPECT_EQ(checkSceneFiles("bad", out), 2) << "2, as for every bad scene file";
    EXPECT_EQ(out.str(),
              "bad/templates/Hook.yaml:4:13: /Hook: Hook.length: bad number \"long\"\n"
              "bad/templates/Loop.yaml:3:15: /Loop/Loop: template Loop includes itself (Loop -> Loop)\n"
              "bad/scenes/Also.yaml:2:15: /Hook: template Hook has errors\n"
              "bad/scenes/Broken.yaml:5:15: /Site: Crane.hook: no object at Nowhere (the nearest is /Site)\n"
              "bad/scenes/Broken.yaml:7:19: /Site/Loop: template Loop has errors\n"
              "bad/scenes/Broken.yaml:8:19: /Site/Hook: template Hook has errors\n"
              "bad/pictures/goal.yaml:3:15: /Crane: template Hook has errors\n"
              "3 scenes, 1 picture and 2 templates checked: 7 errors\n");
}

// A mistyped folder must fail the check. Finding nothing to read would otherwise look like a pass.
TEST_F(InFixtures, CheckFailsWithoutAnAssetsFolder) {
    std::ostringstream out;
    EXPECT_EQ(checkSceneFiles("missing", out), 2);
    EXPECT_EQ(out.str(), "missing: no such folder\n");
}

TEST_F(InFixtures, RegisteredScenesLoadByNameIntoTheWorld) {
    TemplateLibrary templates("good/templates");
    registerSceneFiles(engine.scenes(), templates, "good");
    EXPECT_EQ(engine.scenes().names(), (std::vector<std::string>{"Empty", "Yard"}));
    ASSERT_TRUE(engine.loadSceneNow("Yard"));
    EXPECT_EQ(world().sceneName(), "Yard");
    Object* east = world().findPath("/Yard/East");
    Object* west = world().findPath("/Yard/West");
    ASSERT_NE(east, nullptr);
    ASSERT_NE(west, nullptr);
    EXPECT_TRUE(east->live());
    // Both cranes come from the same scene, so the references must lead to the right object: the
    // partner to the crane on the other side, the hook to the one under East's own arm.
    auto* crane = east->getComponent<Crane>();
    EXPECT_EQ(crane->mode, Mode::Lift);
    EXPECT_EQ(crane->partner.get(), west->getComponent<Crane>());
    EXPECT_EQ(crane->hook.get(), world().findPath("/Yard/East/Arm/Hook"));
    // The class default is 3, so 4 shows that a value from the files reached this hook.
    EXPECT_EQ(world().findPath("/Yard/West/Arm/Hook")->getComponent<Hook>()->length, 4);
    // Nothing is checked after it; the loaded scene has to get through a frame.
    runFrames(1);
}

TEST_F(InFixtures, ASceneWithErrorsIsRefusedWithItsListAndTheWorldStays) {
    TemplateLibrary templates("bad/templates");
    registerSceneFiles(engine.scenes(), templates, "bad");
    // A sound scene goes in first, so that there is a world which the refused load must leave
    // alone.
    ASSERT_TRUE(engine.loadSceneNow("Fine"));
    EXPECT_FALSE(engine.loadSceneNow("Broken"));
    EXPECT_EQ(world().sceneName(), "Fine");
    // One log line per error, so that each can be found and read on its own.
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Scene \"Broken\" was not loaded: bad/scenes/Broken.yaml has 5 errors:",
                              "bad/scenes/Broken.yaml:5:15: /Site: Crane.hook: no object at Nowhere (the nearest is /Site)",
                              "bad/scenes/Broken.yaml:7:19: /Site/Loop: template Loop has errors",
                              "bad/scenes/Broken.yaml:8:19: /Site/Hook: template Hook has errors",
                              "bad/templates/Loop.yaml:3:15: /Loop/Loop: template Loop includes itself (Loop -> Loop)",
                              "bad/templates/Hook.yaml:4:13: /Hook: Hook.length: bad number \"long\"",
                          }));
}

TEST_F(InFixtures, ASceneFileIsReadAgainOnEachLoad) {
    const ScratchFolder scratch("sw_scene_reload");
    const std::filesystem::path folder = scratch.path();
    std::filesystem::create_directories(folder / "scenes");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the scene is loaded.
    std::ofstream(folder / "scenes" / "Site.yaml") << "objects:\n  - name: First\n";
    TemplateLibrary templates;
    registerSceneFiles(engine.scenes(), templates, folder);
    ASSERT_TRUE(engine.loadSceneNow("Site"));
    EXPECT_NE(world().findPath("/First"), nullptr);
    std::ofstream(folder / "scenes" / "Site.yaml") << "objects:\n  - name: Second\n";
    // The scenes are not registered again. The second object can appear only if the load itself
    // reads the file.
    ASSERT_TRUE(engine.loadSceneNow("Site"));
    EXPECT_NE(world().findPath("/Second"), nullptr);
}

// The reference in assets/README.md shows files in ```yaml blocks whose first line names the file
// ("# assets/scenes/Level1.yaml"); written out, they must pass the check.
TEST(FormatReference, TheExampleFilesPassTheCheck) {
    std::ifstream in(std::filesystem::path(SW_SOURCE_DIR) / "assets" / "README.md");
    ASSERT_TRUE(in) << "assets/README.md";
    std::stringstream text;
    text << in.rdbuf();
    // Kept in a named string because the regex iterators point into it for the whole loop.
    const std::string readme = text.str();
    // Group 1 is the path below assets, such as scenes/Level1.yaml, group 2 its folder and group 3
    // the text up to the nearest closing fence. Blocks with another first line, or a file name
    // with anything but letters and digits, are passed over.
    const std::regex block("```yaml\n# assets/((scenes|templates)/[A-Za-z0-9]+\\.yaml)\n([\\s\\S]*?)```");
    const ScratchFolder scratch("sw_format_reference");
    const std::filesystem::path folder = scratch.path();
    // Opening a file for writing does not create its folder, so both must exist before the loop.
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "templates");
    int files = 0;
    // The line with the name is not written out, so a reported line number counts from the line
    // below it.
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), block); it != std::sregex_iterator(); ++it, ++files)
        std::ofstream(folder / (*it)[1].str()) << (*it)[3].str();
    // Without this, a change in how the reference marks its files could match no block, and the
    // check would have nothing to fail on.
    EXPECT_GE(files, 3);
    std::ostringstream out;
    EXPECT_EQ(checkSceneFiles(folder, out), 0) << out.str();
}

} // namespace
} // namespace sw::test
