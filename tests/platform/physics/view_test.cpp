// What physics takes from the screen and shows on it: a press on a 3D object reaches its
// behaviours through the camera's ray, and the debug view outlines the colliders.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/input/input_event.h"
#include "platform/input/pointer_event.h"
#include "platform/input/screen.h"
#include "platform/physics/view/debug_view.h"
#include "platform/physics/view/pointer_hits.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/ui_system.h"

namespace sw::test {
namespace {

class TouchLog : public Behaviour, public PointerDownHandler, public PointerUpHandler {
    SW_TYPE(TouchLog, Behaviour)
public:
    void onPointerDown(const PointerEvent&) override { log(object().name + " down"); }
    void onPointerUp(const PointerEvent&) override { log(object().name + " up"); }
};
SW_REGISTER(TouchLog) {}

class OnScreen : public PhysicsTest {
protected:
    OnScreen() {
        Object& cam = object("Camera", {0, 0, -10});
        cam.addComponent<Camera>();
    }
    // Down and up go into separate steps, so each press and each release is handled in a frame of
    // its own. `at` is in screen pixels.
    void tap(glm::vec2 at) {
        InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Down, at});
        steps(1);
        InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Up, at});
        steps(1);
    }
    // The order matters: `hits` is built on `ui`, so `ui` must be made first, and members are
    // destroyed in reverse.
    UiSystem ui{engine};
    PointerHits hits{ui};
};

TEST_F(OnScreen, APressOnA3DObjectReachesItsBehavioursThroughTriggersInFront) {
    Object& mixer = object("Mixer", {0, 0, 5});
    box(mixer, glm::vec3(2));
    mixer.addComponent<TouchLog>();
    // The zone spans z -2 to 2, between the camera at -10 and the mixer's face at 4, and the ray
    // through the middle of the screen crosses it first. It is a trigger, so it must log nothing
    // although it too has a TouchLog.
    Object& zone = object("Zone", {0, 0, 0});
    box(zone, glm::vec3(4), true);
    zone.addComponent<TouchLog>();
    steps(1);
    tap(Screen::get().size() * 0.5f);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Mixer down", "Mixer up"}));
    Log::get().clear();
    tap({10, 10});
    EXPECT_TRUE(logLines().empty()) << "a press beside it hits nothing";
}

TEST_F(OnScreen, TheDebugViewOutlinesCollidersInTheirColoursWhenShown) {
    Object& crate = object("Crate", {0, 0, 5});
    box(crate);
    body(crate);
    Object& gate = object("Gate", {3, 0, 8});
    gate.addComponent<SphereCollider>().isTrigger = true;
    steps(1);
    // A new view starts hidden, so the first draw must add nothing to the list.
    PhysicsDebugView view;
    render::UiDrawList out;
    const Camera& cam = *world().find("Camera")->getComponent<Camera>();
    view.draw(physics, cam, Screen::get().size(), out);
    EXPECT_TRUE(out.empty()) << "hidden until shown";
    view.toggle();
    view.draw(physics, cam, Screen::get().size(), out);
    int blue = 0, yellow = 0;
    for (const auto& item : out.items) {
        // Throws if an item is something other than a quad, so the outlines have to be made of
        // quads alone.
        const auto& q = std::get<render::UiQuad>(item);
        // Each comparison adds 0 or 1. The limit on red keeps white out of the blue count, and the
        // limit on blue keeps it out of the yellow one.
        blue += q.colour.b > 0.9f && q.colour.r < 0.5f;
        yellow += q.colour.r > 0.9f && q.colour.g > 0.8f && q.colour.b < 0.2f;
    }
    // A box has 12 edges, so more than 40 quads means that an edge is drawn in several pieces.
    EXPECT_GT(blue, 40) << "the crate's edges";
    EXPECT_GT(yellow, 40) << "the trigger's circles";
}

} // namespace
} // namespace sw::test
