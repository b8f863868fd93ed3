#pragma once
// The game put together: the engine with every facility in the frame, the sounds, the scene files
// and the game flow. A headless run plays a scenario on it; a window plays it for real.
#include <filesystem>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixer.h"
#include "platform/audio/music_player.h"
#include "platform/audio/speech_player.h"
#include "platform/anim/animation_system.h"
#include "platform/core/engine.h"
#include "platform/particles/particle_simulation.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/view/pointer_hits.h"
#include "platform/reflect/template_library.h"
#include "platform/render/scene/screenshot_step.h"
#include "platform/runner/options.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace sw {

// Where the scene, template and animation files are: $SITEWORK_ASSETS, else those installed
// beside the program, else the source tree's.
std::filesystem::path assetsDirectory();
// Where the translators' compiled catalogues are: LANGUAGE/LC_MESSAGES/sitework.mo.
std::filesystem::path localeDirectory();
// Where the music and voices rendered at build time are: the assets' audio/ when installed, else
// the build folder's.
std::filesystem::path audioDirectory();
// The spoken lines, a folder of them per language, named by line.
std::filesystem::path voicesDirectory();
// The pictures drawn at build time (NAME.png): the assets' rendered-pictures/ when installed, else
// the build folder's.
std::filesystem::path picturesDirectory();
// Makes the names scene files may use known (sprites, sounds, music, spoken lines, pictures, the
// animation files' folder), as the game knows them, for the checks that load scene files without
// a game.
void prepareSceneChecks();

class Game {
public:
    Game(const Options& options, audio::AudioOutput sound);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return engine_; }
    // The scene the game opens with: the splash scene, --scene, or the gameplay scene for --level.
    std::string firstScene() const;
    ScreenshotTaker& screenshots() { return shooter_; }
    PhysicsWorld& physics() { return physics_; }

private:
    Options options_;
    Engine engine_;
    UiSystem ui_{engine_};
    PhysicsWorld physics_{engine_};
    PointerHits pointerHits_{ui_};
    TweenSystem tweens_;
    AnimationSystem animation_;
    ParticleSimulation particles_;
    audio::Mixer mixer_;
    audio::ClipLibrary clips_;
    audio::AudioSystem sound_{mixer_, clips_};
    audio::MusicPlayer music_{mixer_, audioDirectory() / "music"};
    audio::SpeechPlayer speech_{mixer_, voicesDirectory()};
    std::unique_ptr<audio::AudioDevice> device_;
    TemplateLibrary templates_;
    ScreenshotTaker shooter_;
};

} // namespace sw
