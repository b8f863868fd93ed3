#pragma once
// A headless level for mission tests: tweens running, a game manager that records the level's
// completion without bringing up its panels, and scene parts made by name.
#include <string>

#include "flow/game_manager.h"
#include "platform/core/object.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace sw::test {

class MissionTest : public EngineTest {
protected:
    MissionTest() {
        engine.addSubsystem(tweens);
        Object& managerObject = world().create("Manager");
        managerObject.setActive(false);
        manager = &managerObject.addComponent<GameManager>();
        // Marked lost, the manager records the completion without running its panels.
        manager->isOver = true;
        GameManager::instance = manager;
    }
    ~MissionTest() override { engine.removeSubsystem(tweens); }

    Object& part(const std::string& name, bool shown = true, Object* parent = nullptr) {
        Object& o = world().create(name, parent);
        o.setActive(shown);
        return o;
    }
    bool shown(const char* name) { return world().find(name)->activeSelf(); }
    bool completed() const { return manager->isCompleted; }

    TweenSystem tweens;
    GameManager* manager = nullptr;
};

} // namespace sw::test
