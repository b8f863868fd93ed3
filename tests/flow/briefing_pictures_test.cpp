// The briefings of the real gameplay scene: each level's says its line and shows the picture of
// its goal that the build drew, in the shape of the frame it is shown in.
#include <gtest/gtest.h>

#include <set>

#include "flow/mission_ui.h"
#include "flow/spoken_line.h"
#include "flow_fixture.h"
#include "platform/anim/animation_assets.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/template_library.h"
#include "platform/services/packed_pictures.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace sw::test {
namespace {

// Loads the real GamePlay scene and checks that three sources agree on its ten levels: the picture
// names on the MissionUI, the line names on the SpokenLine beside its text, and the names
// PackedPictures lists. The fixture's constructor points the animations, pictures and scene files
// at their folders first, because the test's first step is already the scene load.
const std::filesystem::path kAssets = SW_ASSETS_DIR;

class BriefingPictures : public FlowTest {
protected:
    BriefingPictures() {
        AnimationAssets::get().setRoot(kAssets);
        PackedPictures::get().useFolder(SW_RENDERED_PICTURES_DIR);
        setKnownPictureNames(PackedPictures::get().names());
        registerSceneFiles(engine.scenes(), templates, kAssets);
    }
    // As a member it is built before the constructor's body runs, so it is ready when
    // registerSceneFiles receives it.
    TemplateLibrary templates{kAssets / "templates"};
};

TEST_F(BriefingPictures, EachLevelsBriefingHasItsLineAndThePictureOfItsGoal) {
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    const MissionUI& briefing = *world().findFirst<MissionUI>();
    const SpokenLine& spoken = *briefing.txtMission->object().getComponent<SpokenLine>();
    const glm::vec2 frame = briefing.imgMission->object().getComponent<RectTransform>()->sizeDelta;
    // These two stop the test on a wrong size, since the loop indexes both lists up to 9.
    ASSERT_EQ(briefing.pictures.size(), 10u);
    ASSERT_EQ(spoken.levelLines.size(), 10u);
    std::set<std::string> shown;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string level = std::to_string(i + 1);
        SCOPED_TRACE("level " + level);
        EXPECT_EQ(spoken.levelLines[i].name, "briefing-level-" + level);
        EXPECT_EQ(briefing.pictures[i].name, "level-" + level + "-goal");
        const std::optional<Picture> picture = PackedPictures::get().load(briefing.pictures[i].name);
        ASSERT_TRUE(picture) << "the build draws every picture a briefing names";
        // Only the proportions count: a 512 by 256 picture fits a 300 by 150 frame, both 2.0.
        EXPECT_NEAR(static_cast<float>(picture->width) / static_cast<float>(picture->height), frame.x / frame.y, 0.01f)
            << "a picture in another shape than its frame would be squashed";
        shown.insert(briefing.pictures[i].name);
    }
    const std::vector<std::string>& drawn = PackedPictures::get().names();
    // Each shown name has loaded by now, so a difference here means a drawn picture that no
    // briefing names.
    EXPECT_EQ(shown, std::set<std::string>(drawn.begin(), drawn.end())) << "every picture drawn is shown";
}

} // namespace
} // namespace sw::test
