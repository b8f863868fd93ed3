// Things picked up off the wall with a finger: the highlight while held, following the finger in
// the plane facing the camera, the snap home on release, the paint taken off at the first press.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "minigames/candy.h"
#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/ui/hit_test_hooks.h"
#include "support/level_fixture.h"

namespace sw::test {
namespace {

// A camera 10 m in front of a sweet stuck to the wall, with a blob of paint on it.
constexpr std::string_view kWall = R"(
  - name: Eye
    transform: {position: [0, 1, -10]}
    components:
      - {class: Camera, fieldOfView: 60}
  - name: Wall
    transform: {position: [0, 0, 0]}
    children:
      - name: Sweet
        transform: {position: [2, 1.5, 0]}
        components:
          - {class: MeshRenderer, shape: Sphere, size: [0.6, 0.6, 0.6], material: paint-red}
          - {class: Candy, M: highlight, N: white, Paint: ../Blob}
      - name: Blob
        transform: {position: [2, 1.5, -0.3]}
        components:
          - {class: MeshRenderer, shape: Sphere, size: [0.3, 0.3, 0.3], material: paint-green}
)";

// What the physics ray cast would give: the sweet when the point is over it on screen.
class SweetUnderPointer : public WorldHitTest {
public:
    Object* sweet = nullptr;
    Object* hitTest(glm::vec2 screenPoint) override {
        const auto onScreen = Camera::drawing()->worldToScreen(sweet->transform().position(), Screen::get().size());
        return onScreen && glm::distance(onScreen->pixel, screenPoint) < 30 ? sweet : nullptr;
    }
};

class Sweets : public LevelTest {
protected:
    Sweets() {
        load(kWall, 8, 8);
        pick.sweet = &at("/Wall/Sweet");
        ui.events().addWorldHitTest(pick);
    }
    ~Sweets() override { ui.events().removeWorldHitTest(pick); }
    glm::vec2 onScreen() {
        return Camera::drawing()->worldToScreen(at("/Wall/Sweet").transform().position(), Screen::get().size())->pixel;
    }
    const std::string& material() { return at("/Wall/Sweet").getComponent<MeshRenderer>()->material.name; }
    Transform& sweet() { return at("/Wall/Sweet").transform(); }

    SweetUnderPointer pick;
};

TEST_F(Sweets, TheFirstFrameNotesHomeAndItsOwnMaterial) {
    const Candy& candy = *at("/Wall/Sweet").getComponent<Candy>();
    EXPECT_EQ(candy.orig, glm::vec3(2, 1.5, 0));
    EXPECT_EQ(candy.N.name, "paint-red");
    EXPECT_EQ(logLines().back(), "(2.0, 1.5, 0.0)");
}

TEST_F(Sweets, APressAndAReleaseInPlaceLeaveItAtHomeInItsOwnColour) {
    const glm::vec2 at = onScreen();
    down(at, 1);
    EXPECT_EQ(material(), "highlight");
    up(at, 1);
    EXPECT_EQ(material(), "paint-red");
    EXPECT_EQ(sweet().localPosition(), glm::vec3(2, 1.5, 0));
}

TEST_F(Sweets, ItFollowsTheFingerAtItsDepthAndSnapsHomeAtOnce) {
    const glm::vec2 start = onScreen() + glm::vec2(6, -4);   // gripped a little off its centre
    down(start, 2);
    moveTo(start + glm::vec2(-300, 120), 2);
    const glm::vec3 moved = sweet().position();
    EXPECT_NEAR(moved.z, 0.0f, 0.05f) << "it stays in the plane facing the camera";
    EXPECT_LT(moved.x, 0.0f);
    EXPECT_GT(moved.y, 2.0f);
    EXPECT_NEAR(glm::distance(onScreen(), start + glm::vec2(-300, 120)), glm::length(glm::vec2(6, -4)), 1.0f)
        << "the grip point stays under the finger";
    up(start + glm::vec2(-300, 120), 2);
    EXPECT_EQ(sweet().localPosition(), glm::vec3(2, 1.5, 0)) << "home in the same frame";
}

TEST_F(Sweets, ThePaintComesOffAtTheFirstPressAndStaysOff) {
    EXPECT_TRUE(at("/Wall/Blob").activeSelf());
    const glm::vec2 spot = onScreen();
    down(spot);
    EXPECT_FALSE(at("/Wall/Blob").activeSelf());
    up(spot);
    down(spot);
    up(spot);
    EXPECT_FALSE(at("/Wall/Blob").activeSelf());
}

} // namespace
} // namespace sw::test
