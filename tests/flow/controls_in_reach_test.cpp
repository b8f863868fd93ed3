// On a phone's low, wide screen every control of every scene is on the screen and a thumb's width
// from its edges: buttons, sticks and sliders, shown or not yet shown, as the scene files place them.
// And on every screen a button's pictures sit on the button, not half off its edge.
#include <gtest/gtest.h>

#include <sstream>

#include "flow_fixture.h"
#include "platform/anim/animation_assets.h"
#include "platform/core/object.h"
#include "platform/input/hold_button.h"
#include "platform/input/screen.h"
#include "platform/input/touch_joystick.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider_drag.h"

namespace sw::test {
namespace {

const std::filesystem::path kAssets = SW_ASSETS_DIR;

// The browser build's shape on a phone held sideways, in points.
constexpr int kPhoneWidth = 844, kPhoneHeight = 390;
// How far in from the screen's edges a control's rectangle starts: clear of a phone's rounded
// corners, and where a thumb can press it without slipping off the glass.
constexpr float kThumbMargin = 20;

class ControlsInReach : public FlowTest {
protected:
    ControlsInReach() {
        AnimationAssets::get().setRoot(kAssets);
        registerSceneFiles(engine.scenes(), templates, kAssets);
    }
    ~ControlsInReach() override { Screen::get().resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Places every rectangle of the loaded scene on the screen. Hidden panels and levels are placed
    // too: they come up on this screen later.
    void layOut() {
        world().forEachObject([](Object& o) {
            if (Canvas* canvas = o.getComponent<Canvas>()) {
                canvas->applyLayout();
                layoutChildren(o);
            }
            return true;
        });
    }

    // Every control of the loaded scene whose rectangle reaches into the margin, with where it is.
    std::string controlsOutOfReach() {
        layOut();
        std::ostringstream out;
        world().forEachObject([&](Object& o) {
            const bool control = o.getComponent<Button>() || o.getComponent<TouchJoystick>() ||
                                 o.getComponent<HoldButton>() || o.getComponent<SliderDrag>();
            const RectTransform* rt = o.getComponent<RectTransform>();
            if (!control || !rt) return true;
            const Rect r = rt->screenRect();
            if (r.x < kThumbMargin || r.y < kThumbMargin || r.x + r.width > kPhoneWidth - kThumbMargin ||
                r.y + r.height > kPhoneHeight - kThumbMargin)
                out << o.path() << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height << "\n";
            return true;
        });
        return out.str();
    }
    // Every picture on a button of the loaded scene that reaches past the button's edge.
    std::string picturesOffTheirButtons() {
        layOut();
        std::ostringstream out;
        world().forEachObject([&](Object& o) {
            const RectTransform* button = o.getComponent<Button>() ? o.getComponent<RectTransform>() : nullptr;
            if (!button) return true;
            const Rect b = button->screenRect();
            for (std::size_t i = 0; i < o.childCount(); ++i) {
                const Object& child = o.child(i);
                const RectTransform* rt = child.getComponent<RectTransform>();
                if (!rt || !child.getComponent<Image>()) continue;
                const Rect r = rt->screenRect();
                constexpr float kRounding = 0.5f;
                if (r.x < b.x - kRounding || r.y < b.y - kRounding || r.x + r.width > b.x + b.width + kRounding ||
                    r.y + r.height > b.y + b.height + kRounding)
                    out << child.path() << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height
                        << " on a button at " << b.x << ", " << b.y << " size " << b.width << " x " << b.height << "\n";
            }
            return true;
        });
        return out.str();
    }
    TemplateLibrary templates{kAssets / "templates"};
};

TEST_F(ControlsInReach, EveryControlOfEverySceneKeepsAThumbsMarginOnAPhone) {
    Screen::get().resize(kPhoneWidth, kPhoneHeight);
    for (const char* scene : {"MainMenu", "LoadingScene", "GamePlay", "Yard"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine.loadSceneNow(scene));
        EXPECT_EQ(controlsOutOfReach(), "");
    }
}

TEST_F(ControlsInReach, EveryButtonsPicturesLieOnTheButton) {
    for (const char* scene : {"MainMenu", "LoadingScene", "GamePlay", "Yard"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine.loadSceneNow(scene));
        EXPECT_EQ(picturesOffTheirButtons(), "");
    }
}

} // namespace
} // namespace sw::test
