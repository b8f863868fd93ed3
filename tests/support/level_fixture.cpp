/*
 * Runs a level without a window, around objects that a test supplies as scene text. The
 * constructor points the preferences at a store in a scratch folder and adds tweens to the engine;
 * load then stores the level numbers, joins the test's objects to the fixed managers and panels,
 * and loads the result as a scene. After that, tests find objects by path and drive them with
 * pointer events, one frame per event. Lookups need load to have succeeded first.
 */
#include "support/level_fixture.h"

#include <atomic>
#include <unistd.h>

#include "flow/game_manager.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_loader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sw::test {

namespace {
// The process id keeps parallel test runs apart, and the counter keeps fixtures within one process
// apart.
std::filesystem::path freshFolder() {
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("sw-level-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A process id can come round again, so a folder left by an earlier run is emptied before use.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The level run as the gameplay scene has it, with ten level roots and bare panels.
constexpr std::string_view kLevelRun = R"(objects:
  - name: Managers
    components:
      - class: LevelManager
        Levels: [/Levels/Level1, /Levels/Level2, /Levels/Level3, /Levels/Level4, /Levels/Level5, /Levels/Level6, /Levels/Level7, /Levels/Level8, /Levels/Level9, /Levels/Level10]
        Player: ~
        respawnPlayer: false
        playerSpawns: []
      - class: GameManager
        pnLevelComplete: /Panels/pnLevelComplete
        pnGamePlay: /Panels/pnGamePlay
        pnGameOver: /Panels/pnGameOver
        pnPause: /Panels/pnPause
        nextButton: /Panels/pnLevelComplete/btnNext
        pnPleaseWait: /Panels/pnPleaseWait
        levelManager: .
        timer: /Panels/Timer
        Bricks: /Panels/Bricks
        DigArea: /Panels/DigArea
        Pipes: /Panels/Pipes
  - name: Levels
    children:
      - {name: Level1, active: false}
      - {name: Level2, active: false}
      - {name: Level3, active: false}
      - {name: Level4, active: false}
      - {name: Level5, active: false}
      - {name: Level6, active: false}
      - {name: Level7, active: false}
      - {name: Level8, active: false}
      - {name: Level9, active: false}
      - {name: Level10, active: false}
  - name: Panels
    children:
      - name: pnGamePlay
      - {name: pnPause, active: false}
      - name: pnLevelComplete
        active: false
        children:
          - name: btnNext
      - {name: pnGameOver, active: false}
      - {name: pnPleaseWait, active: false}
      - {name: Bricks, active: false}
      - {name: DigArea, active: false}
      - {name: Pipes, active: false}
      - name: Timer
        components:
          - class: Text
)";
} // namespace

// The folder member is declared before the store, so it is initialised first and exists when the
// store is built on it.
LevelTest::LevelTest() : dataDir_(freshFolder()), store_(std::make_unique<PrefsStore>(dataDir_)) {
    Preferences::useStore(*store_);
    engine.addSubsystem(tweens);
}

LevelTest::~LevelTest() {
    // Objects go while the tweens and the store still exist. The engine belongs to the base class
    // and outlives the tweens member, so the tweens must be taken out of it here.
    engine.world().clear();
    engine.removeSubsystem(tweens);
    std::filesystem::remove_all(dataDir_);
}

void LevelTest::load(std::string_view objects, int level, int unlocked) {
    prefs().setLevel(level);
    prefs().setLevelUnlock(unlocked);
    // The text is appended to the open list of root objects, so it must keep that list's two-space
    // indentation.
    const std::string text = std::string(kLevelRun) + std::string(objects);
    // The loader is handed to the engine, so it holds its own copy of the text.
    engine.scenes().add("GamePlay", [this, text](std::string& error) -> std::unique_ptr<Scene> {
        SceneLoad load = loadSceneText(text, "test.yaml", templates_);
        if (!load.scene) error = load.report();
        return std::move(load.scene);
    });
    // A failed assertion returns from this method only; the calling test carries on.
    ASSERT_TRUE(engine.loadSceneNow("GamePlay")) << (logLines().empty() ? "" : logLines().back());
    runFrames(1);
}

Object& LevelTest::at(std::string_view path) {
    Object* o = world().findPath(path);
    EXPECT_NE(o, nullptr) << path;
    // A fatal assertion cannot be used in a function that returns a value, so throwing is what
    // ends the test.
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
}

glm::vec2 LevelTest::centreOf(std::string_view path) {
    // Lays out first, so that changes made since the last frame count in the position.
    layoutCanvases();
    return at(path).getComponent<RectTransform>()->screenCentre();
}

void LevelTest::drag(glm::vec2 from, glm::vec2 to, int pointer) {
    down(from, pointer);
    constexpr int kSteps = 4;
    // From 0 to 100 the moves are at 25, 50, 75 and 100, so the pointer has arrived before the
    // release. The whole drag takes six frames.
    for (int i = 1; i <= kSteps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / kSteps), pointer);
    up(to, pointer);
}

bool LevelTest::completed() const { return GameManager::instance && GameManager::instance->isCompleted; }

} // namespace sw::test
