// The arrow by the machine that points the way to an open place: shown only while the place is
// open and the machine is not yet there, always lying a little ahead of the machine toward it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "missions/point_the_way.h"
#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

class WayArrow : public MissionTest {
protected:
    WayArrow() {
        machine = &part("Machine");
        Object& place = part("Place");
        place.transform().setPosition({20, 0, 10});
        box = &place.addComponent<BoxCollider>();
        Object& arrow = part("Arrow");
        pointer = &part("Pointer", false, &arrow);
        way = &arrow.addComponent<PointTheWay>();
        way->machine = &machine->transform();
        way->place = box;
        way->ahead = 3;
        way->height = 0.2f;
        way->near = 8;
    }
    Object* machine = nullptr;
    BoxCollider* box = nullptr;
    Object* pointer = nullptr;
    PointTheWay* way = nullptr;
};

TEST_F(WayArrow, PointsFromByTheMachineToThePlaceOnlyWhileItIsOpenAndAway) {
    const struct {
        const char* what;
        bool open;
        glm::vec3 at;
        bool shown;
    } table[] = {
        {"open, far off", true, {0, 0, 10}, true},
        {"open, across the other way", true, {40, 1, -5}, true},
        {"closed", false, {0, 0, 10}, false},
        {"open, there", true, {14, 0, 12}, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        box->setEnabled(row.open);
        machine->transform().setPosition(row.at);
        runFrames(1);
        EXPECT_EQ(pointer->activeSelf(), row.shown);
        if (!row.shown) continue;
        const Transform& arrow = way->transform();
        const glm::vec3 toPlace = glm::normalize(glm::vec3(20 - row.at.x, 0, 10 - row.at.z));
        EXPECT_NEAR(glm::distance(arrow.position(), row.at + toPlace * 3.0f + glm::vec3(0, 0.2f, 0)), 0, 1e-4f)
            << "on the way, a little ahead";
        EXPECT_NEAR(glm::dot(arrow.forward(), toPlace), 1, 1e-4f) << "flat, along the way";
    }
}

} // namespace
} // namespace sw::test
