// When hooks run: creation, enable, first frame, disable and destroy across activation,
// destruction and scene loads.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Follows behaviours through creation, activation, disabling, destruction and scene loads by
// comparing a shared trail of hook names with the expected one. Hooks append to the trail as they
// run, while per-frame calls are only counted. The tests change objects or request a scene, then
// run frames, since first-frame hooks, destruction and requested loads wait for a frame. Two
// helper behaviours hide or keep objects from inside their creation hook, which changes the scene
// while it is being brought to life. The last test runs an engine of its own to check hooks during
// shutdown.
std::vector<std::string> trail;

// onFrame only counts, so the expected trails don't depend on how many frames a test runs.
class Watcher : public Behaviour {
    SW_TYPE(Watcher, Behaviour)
public:
    std::string label = "w";
    int frames = 0;
    void onCreate() override { trail.push_back(label + ".create"); }
    void onEnable() override { trail.push_back(label + ".enable"); }
    void onFirstFrame() override { trail.push_back(label + ".first"); }
    void onFrame(float) override { ++frames; }
    void onDisable() override { trail.push_back(label + ".disable"); }
    void onDestroy() override { trail.push_back(label + ".destroy"); }
};
SW_REGISTER(Watcher) { type.field("label", &Watcher::label); }

// Builds a scene in code the way a scene file would: objects first, alive when loaded.
std::unique_ptr<Scene> levelScene(std::string name) {
    auto scene = std::make_unique<Scene>(name);
    Object& root = scene->createRoot("Level1");
    // Hidden before the scene is loaded, so loading creates only the manager's watcher and leaves
    // this one waiting.
    root.setActive(false);
    root.addComponent<Watcher>().label = "starter";
    Object& always = scene->createRoot("Manager");
    // Components in a scene that isn't loaded yet run no hooks, so the label is in place by the
    // time creation is logged.
    always.addComponent<Watcher>().label = "manager";
    return scene;
}

class Lifecycle : public EngineTest {
protected:
    // The trail is global and would otherwise still hold the hooks of the test before.
    Lifecycle() { trail.clear(); }
};

TEST_F(Lifecycle, LevelRootActivatedLaterRunsItsHooksThen) {
    engine.scenes().add("GamePlay", [](std::string&) { return levelScene("GamePlay"); });
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    EXPECT_EQ(trail, (std::vector<std::string>{"manager.create", "manager.enable"}));
    runFrames(2);
    Object* level = world().find("Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getComponent<Watcher>()->frames, 0) << "no hooks while inactive";

    trail.clear();
    // Creation and enabling run inside this call, before any frame; the first-frame hook waits for
    // the next frame and then comes together with the first onFrame.
    level->setActive(true);
    EXPECT_EQ(trail, (std::vector<std::string>{"starter.create", "starter.enable"}));
    runFrames(1);
    EXPECT_EQ(trail.back(), "starter.first");
    EXPECT_EQ(level->getComponent<Watcher>()->frames, 1);

    // Hiding and showing again: disable and enable, but creation and first frame only once.
    trail.clear();
    level->setActive(false);
    level->setActive(true);
    runFrames(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"starter.disable", "starter.enable"}));
}

// Hides its own object, or the one `levelsUp` above it, from its creation hook, as panels that
// start hidden do; then, when asked, adds a watcher to the object it hid.
class Hider : public Behaviour {
    SW_TYPE(Hider, Behaviour)
public:
    int levelsUp = 0;
    bool addWatcher = false;
    void onCreate() override {
        Object* o = &object();
        // levelsUp must not exceed the number of ancestors, or the walk passes the root.
        for (int i = 0; i < levelsUp; ++i) o = o->parent();
        o->setActive(false);
        // Added when the object is already hidden, so this watcher's creation has to wait although
        // a creation hook is running.
        if (addWatcher) o->addComponent<Watcher>();
    }
};
SW_REGISTER(Hider) {}

TEST_F(Lifecycle, CreationWaitsForTheFirstTimeTheObjectIsActive) {
    // Each case leaves a watcher "w" somewhere under /Box while /Box is hidden.
    struct Case {
        const char* what;
        std::function<void(Engine&)> setUp;
    };
    // Turns a scene builder into a setup step that registers it as "Case" and loads it. Rows reuse
    // the name, so they rely on a later registration replacing the earlier one. The builder is
    // captured by value, since the engine keeps the factory after this call is over.
    auto load = [](std::function<void(Scene&)> build) {
        return [build](Engine& e) {
            e.scenes().add("Case", [build](std::string&) {
                auto s = std::make_unique<Scene>("Case");
                build(*s);
                return s;
            });
            // Inside a lambda, a failed ASSERT leaves only the lambda; the test itself goes on.
            ASSERT_TRUE(e.loadSceneNow("Case"));
        };
    };
    const Case cases[] = {
        {"loaded on a hidden object", load([](Scene& s) {
             Object& box = s.createRoot("Box");
             box.setActive(false);
             box.addComponent<Watcher>();
         })},
        {"loaded under a hidden parent", load([](Scene& s) {
             Object& box = s.createRoot("Box");
             box.setActive(false);
             box.addChild("Inner").addChild("Deeper").addComponent<Watcher>();
         })},
        {"added to a hidden object", [](Engine& e) {
             Object& box = e.world().create("Box");
             box.setActive(false);
             box.addComponent<Watcher>();
         }},
        {"added under a hidden parent", [](Engine& e) {
             Object& box = e.world().create("Box");
             Object& inner = box.addChild("Inner");
             box.setActive(false);
             inner.addComponent<Watcher>();
         }},
        {"loaded after a behaviour that hides its object", load([](Scene& s) {
             Object& box = s.createRoot("Box");
             // The order matters: the hider is created first and hides the object before the
             // watcher's turn comes, in the middle of the load.
             box.addComponent<Hider>();
             box.addComponent<Watcher>();
         })},
        {"loaded on a sibling of a child that hides the parent", load([](Scene& s) {
             Object& box = s.createRoot("Box");
             // The first child hides their common parent, so the load has to look at the state
             // again before it creates anything on the second.
             box.addChild("First").addComponent<Hider>().levelsUp = 1;
             box.addChild("Second").addComponent<Watcher>();
         })},
        {"added by the hook that hid the object", load([](Scene& s) {
             s.createRoot("Box").addComponent<Hider>().addWatcher = true;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trail.clear();
        c.setUp(engine);
        runFrames(1);
        EXPECT_EQ(trail, std::vector<std::string>{}) << "no hooks while hidden";
        Object* box = world().findPath("/Box");
        ASSERT_NE(box, nullptr);
        box->setActive(true);
        EXPECT_EQ(trail, (std::vector<std::string>{"w.create", "w.enable"}));
        runFrames(1);
        box->setActive(false);
        box->setActive(true);
        // The trail isn't cleared after the first activation, so this also shows that hiding and
        // showing again repeats neither creation nor the first frame.
        EXPECT_EQ(trail, (std::vector<std::string>{"w.create", "w.enable", "w.first", "w.disable", "w.enable"}));
        // Destruction happens at the end of a frame, so one is run here; otherwise the next row's
        // lookup of /Box could find this one.
        world().destroy(*box);
        runFrames(1);
    }
}

TEST_F(Lifecycle, ParentDeactivationStopsChildrenAndDisabledBehavioursGetNoFrames) {
    Object& parent = world().create("Parent");
    Object& child = parent.addChild("Child");
    auto& w = child.addComponent<Watcher>();
    runFrames(1);
    parent.setActive(false);
    // A child keeps its own flag when its parent is hidden, so showing the parent again brings it
    // back without touching the child.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    runFrames(3);
    EXPECT_EQ(w.frames, 1);
    parent.setActive(true);
    w.setEnabled(false);
    runFrames(3);
    // Still the one frame from the start: three passed while the parent was hidden and three more
    // while the behaviour was disabled.
    EXPECT_EQ(w.frames, 1);
    w.setEnabled(true);
    runFrames(1);
    EXPECT_EQ(w.frames, 2);
}

TEST_F(Lifecycle, DisabledBeforeFirstFrameStartsWhenEnabled) {
    auto& w = world().create("O").addComponent<Watcher>();
    // Creation and enabling have run by now, but not the first-frame hook, which must be put off
    // and not lost.
    w.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "w.first"), 0);
    w.setEnabled(true);
    runFrames(1);
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "w.first"), 1);
    EXPECT_EQ(w.frames, 1);
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    Object& o = world().create("Doomed");
    auto& w = o.addComponent<Watcher>();
    Ref<Object> ref(&o);
    runFrames(1);
    trail.clear();
    // Takes the object out of lookups and makes it inactive at once, while references and the
    // component stay usable until the frame ends.
    world().destroy(o);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_EQ(world().find("Doomed"), nullptr);
    EXPECT_EQ(w.frames, 1);
    runFrames(1);
    EXPECT_FALSE(ref);
    // After that frame w refers to a destroyed component, so only the trail and the reference are
    // checked.
    EXPECT_EQ(trail, (std::vector<std::string>{"w.disable", "w.destroy"}));
}

TEST_F(Lifecycle, SceneLoadAtEndOfFrameKeepsSurvivors) {
    engine.scenes().add("MainMenu", [](std::string&) {
        auto s = std::make_unique<Scene>();
        s->createRoot("Menu").addComponent<Watcher>().label = "menu";
        return s;
    });
    engine.scenes().add("GamePlay", [](std::string&) { return levelScene("GamePlay"); });
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    Object& kit = world().create("Kit");
    auto& kitWatcher = kit.addComponent<Watcher>();
    kitWatcher.label = "kit";
    world().keepAcrossLoads(kit);
    runFrames(1);

    trail.clear();
    engine.requestScene("GamePlay");
    EXPECT_EQ(engine.sceneName(), "MainMenu") << "loads wait for the end of the frame";
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "GamePlay");
    // The old scene is taken down completely before the new one is created. Nothing from the kit
    // appears, so it was neither disabled nor created again.
    EXPECT_EQ(trail, (std::vector<std::string>{"menu.disable", "menu.destroy", "manager.create", "manager.enable"}));
    EXPECT_EQ(world().find("Kit"), &kit);
    EXPECT_EQ(world().findPath("/Kit"), &kit);
    EXPECT_EQ(world().find("Menu"), nullptr);
    // One frame before the request and one in the frame that ends with the load: a survivor misses
    // no frame.
    EXPECT_EQ(kitWatcher.frames, 2);
}

TEST_F(Lifecycle, AChildMarkedToSurviveTakesOnlyItsOwnChildren) {
    engine.scenes().add("Next", [](std::string&) { return std::make_unique<Scene>("Next"); });
    Object& level = world().create("Level");
    level.transform().setPosition({10, 0, 0});
    Object& music = level.addChild("Music");
    music.transform().setLocalPosition({0, 2, 0});
    music.addChild("Speaker").addComponent<Watcher>().label = "speaker";
    level.addChild("Stage").addComponent<Watcher>().label = "stage";
    world().keepAcrossLoads(music);
    world().keepAcrossLoads(*music.findChild("Speaker"));   // inside a kept tree already: no change
    // Keeping a child detaches it from its parent, so that it doesn't go down with the level. Its
    // world position stays, (10, 0, 0) + (0, 2, 0), although it no longer has a parent to add the
    // 10.
    EXPECT_EQ(music.parent(), nullptr);
    EXPECT_EQ(music.transform().position(), glm::vec3(10, 2, 0)) << "where it was in the world";
    runFrames(1);

    trail.clear();
    engine.requestScene("Next");
    runFrames(1);
    EXPECT_EQ(world().find("Level"), nullptr);
    EXPECT_EQ(world().find("Stage"), nullptr);
    EXPECT_EQ(world().findPath("/Music/Speaker"), music.findChild("Speaker"));
    ASSERT_EQ(world().kept().roots().size(), 1u);
    EXPECT_EQ(world().kept().roots()[0].get(), &music);
    // Only the stage was left under the level; the speaker moved with its parent and logs nothing.
    EXPECT_EQ(trail, (std::vector<std::string>{"stage.disable", "stage.destroy"}));
}

// A behaviour that keeps its object across loads from its creation hook, as screen keepers do.
class KeepsItself : public Behaviour {
    SW_TYPE(KeepsItself, Behaviour)
public:
    void onCreate() override {
        trail.push_back(object().name + ".create");
        engine().world().keepAcrossLoads(object());
    }
};
SW_REGISTER(KeepsItself) {}

TEST_F(Lifecycle, RootsThatKeepThemselvesOnCreationDoNotHideTheirNeighbours) {
    engine.scenes().add("Splash", [](std::string&) {
        auto s = std::make_unique<Scene>();
        // The keeper comes first on purpose. Keeping it takes it out of the scene's roots while
        // their creation hooks are being run, and a plain walk by index would then step over
        // "Next".
        s->createRoot("Keeper").addComponent<KeepsItself>();
        s->createRoot("Next").addComponent<Watcher>().label = "next";
        s->createRoot("Last").addComponent<Watcher>().label = "last";
        return s;
    });
    ASSERT_TRUE(engine.loadSceneNow("Splash"));
    EXPECT_EQ(trail, (std::vector<std::string>{"Keeper.create", "next.create", "next.enable", "last.create",
                                               "last.enable"}));
    EXPECT_EQ(world().kept().roots().size(), 1u);
}

TEST_F(Lifecycle, UnknownSceneKeepsTheRunningOneAndSaysWhy) {
    world().create("Still");
    engine.requestScene("Nowhere");
    runFrames(1);
    // A failed load must not cost the running scene: nothing is destroyed unless the new scene can
    // be had.
    EXPECT_NE(world().find("Still"), nullptr);
    EXPECT_EQ(logLines().back(), "Scene \"Nowhere\" was not loaded: There is no scene named \"Nowhere\"");
}

TEST_F(Lifecycle, LookupsFollowSceneOrder) {
    Object& a = world().create("A");
    Object& dup1 = a.addChild("Dup");
    world().create("Dup");
    a.addComponent<Watcher>().label = "first";
    world().create("B").addComponent<Watcher>().label = "second";
    // Two objects share this name; the one under A wins, because A and its children come before
    // the second root.
    EXPECT_EQ(world().find("Dup"), &dup1);
    EXPECT_EQ(world().findFirst<Watcher>()->label, "first");
    EXPECT_EQ(world().findAll<Watcher>().size(), 2u);
    EXPECT_EQ(world().findPath("/A/Dup"), &dup1);
    EXPECT_EQ(world().findPath("/A/Missing/Deeper"), nullptr);
    // Gives the deepest part of the path that exists, where findPath only says that the whole path
    // doesn't.
    EXPECT_EQ(world().nearestExisting("/A/Missing/Deeper"), "/A");
}

} // namespace
} // namespace sw::test

namespace sw::test {
namespace {
class ReachesEngineOnDestroy : public Behaviour {
    SW_TYPE(ReachesEngineOnDestroy, Behaviour)
public:
    // Static, so that it can be read after the object and its engine are gone; -1 means the hook
    // hasn't run.
    static inline double seenAt = -1;
    void onDestroy() override { seenAt = engine().time().now(); }
};
// Registers how to put the static back to -1, which resetAll does at the start of the test, so
// that an earlier value can't pass for this run's.
SW_REGISTER(ReachesEngineOnDestroy) { type.classState([] { ReachesEngineOnDestroy::seenAt = -1; }); }

TEST(EngineShutdown, DestroyHooksOfLoadedAndKeptObjectsStillReachTheEngine) {
    ClassState::resetAll();
    {
        // The inner block destroys the engine, and with it the kept object, before the value is
        // checked.
        Engine engine;
        Object& kept = engine.world().create("Kept");
        kept.addComponent<ReachesEngineOnDestroy>();
        engine.world().keepAcrossLoads(kept);
        // Moves the clock to 0.5, a value the hook can only read from an engine whose clock still
        // works during shutdown.
        engine.runFrame(0.5);
    }
    EXPECT_DOUBLE_EQ(ReachesEngineOnDestroy::seenAt, 0.5);
}
} // namespace
} // namespace sw::test
