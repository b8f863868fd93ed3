#include "app/game.h"

#include <cstdlib>

#include "adkit/adkit_setup.h"
#include "flow/flow_setup.h"
#include "flow/game_audio.h"
#include "flow/game_settings.h"
#include "platform/anim/animation_assets.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_ref.h"
#include "platform/audio/speech_player.h"
#include "platform/reflect/scene_files.h"
#include "platform/render/sprites/sprites.h"
#include "platform/runner/audio_steps.h"
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"
#include "platform/services/languages.h"
#include "platform/services/packed_pictures.h"
#include "platform/ui/picture_ref.h"
#include "platform/ui/sprite_ref.h"
#include "platform/ui/ui_steps.h"

namespace sw {

namespace {
// The splash scene shows the maker's name, then goes on to the main menu.
const std::string kSplashScene = "Splash";
const std::string kGamePlayScene = "GamePlay";

std::optional<ActivityIndicator::Style> indicatorFromAppService() {
    const AppService& app = AppService::get();
    if (!app.activityIndicatorShown()) return std::nullopt;
    return app.activityIndicatorStyle() == IndicatorStyle::Large ? ActivityIndicator::Style::Large
                                                                  : ActivityIndicator::Style::Small;
}
} // namespace

std::filesystem::path assetsDirectory() {
    if (const char* env = std::getenv("SITEWORK_ASSETS"); env && *env) return env;
    // An installed program finds its assets beside it, wherever the prefix is and whether or not
    // the source tree is still there; a program in the build folder has none beside it.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = (program.parent_path() / SW_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_directory(installed / "scenes", error)) return installed;
    }
    return SW_ASSETS_DIR;
}

std::filesystem::path localeDirectory() {
    // Installed, the catalogues lie beside the scene files; in the build folder, msgfmt writes them
    // under the build.
    const std::filesystem::path installed = assetsDirectory() / "locale";
    std::error_code error;
    return std::filesystem::is_directory(installed, error) ? installed : std::filesystem::path(SW_LOCALE_DIR);
}

std::filesystem::path audioDirectory() {
    std::error_code error;
    const std::filesystem::path installed = assetsDirectory() / "audio";
    if (std::filesystem::is_directory(installed, error)) return installed;
    return SW_RENDERED_AUDIO_DIR;
}

std::filesystem::path voicesDirectory() { return audioDirectory() / "voices"; }

std::filesystem::path picturesDirectory() {
    std::error_code error;
    const std::filesystem::path installed = assetsDirectory() / "rendered-pictures";
    if (std::filesystem::is_directory(installed, error)) return installed;
    return SW_RENDERED_PICTURES_DIR;
}

namespace {
// The pictures drawn at build time, for raw images to show and for scene files to name.
void usePackedPictures() {
    PackedPictures::get().useFolder(picturesDirectory());
    setKnownPictureNames(PackedPictures::get().names());
}
} // namespace

void prepareSceneChecks() {
    setKnownSpriteNames(render::sprites::names());
    setKnownSoundNames(audio::ClipLibrary().names());
    audio::Mixer mixer;
    setKnownMusicNames(audio::MusicPlayer(mixer, audioDirectory() / "music").names());
    setKnownLineNames(audio::SpeechPlayer(mixer, voicesDirectory()).names());
    usePackedPictures();
    AnimationAssets::get().setRoot(assetsDirectory());
}

Game::Game(const Options& options, audio::AudioOutput sound)
    : options_(options), templates_(assetsDirectory() / "templates") {
    registerCoreSteps(StepRegistry::get());
    registerUiSteps(StepRegistry::get());
    registerScreenshotStep(StepRegistry::get(), shooter_);
    registerAudioSteps(StepRegistry::get(), music_, speech_);
    shooter_.setFolder(screenshotDirectory(options_));
    setKnownSpriteNames(render::sprites::names());
    setKnownSoundNames(clips_.names());
    setKnownMusicNames(music_.names());
    setKnownLineNames(speech_.names());
    usePackedPictures();
    AnimationAssets::get().setRoot(assetsDirectory());
    ui_.setIndicatorSource(indicatorFromAppService);
    engine_.addSubsystem(tweens_);
    engine_.addSubsystem(animation_);
    engine_.addSubsystem(particles_);
    engine_.addSubsystem(sound_);
    engine_.addSubsystem(music_);
    engine_.addSubsystem(speech_);
    device_ = audio::openAudioDevice(mixer_, sound);
    GameAudio::use(&mixer_, &clips_, &music_, &speech_);
    registerSceneFiles(engine_.scenes(), templates_, assetsDirectory());
    // A headless run is the same whatever the machine's locale: English unless it asks.
    const std::string system =
        options_.headless ? std::string() : languageFromEnvironment(kLanguages, [](const char* n) { return std::getenv(n); });
    GameSettings::useLanguages({localeDirectory(), system, options_.language});
    registerFlow(engine_, options_);
    registerAdKit(engine_, options_, templates_);
}

Game::~Game() {
    // The scene goes first: its destroy hooks may still play or stop sounds.
    engine_.world().clear();
    unregisterAdKit(engine_);
    GameAudio::use(nullptr, nullptr, nullptr, nullptr);
    engine_.removeSubsystem(speech_);
    engine_.removeSubsystem(music_);
    engine_.removeSubsystem(sound_);
    engine_.removeSubsystem(particles_);
    engine_.removeSubsystem(animation_);
    engine_.removeSubsystem(tweens_);
}

std::string Game::firstScene() const {
    if (!options_.scene.empty()) return options_.scene;
    if (options_.level) return kGamePlayScene;
    return kSplashScene;
}

} // namespace sw
