/*
 * Static functions pass the game's sound calls on to four borrowed pointers that GameAudio::use
 * sets together. Each call checks the pointer it needs, so without that part it does nothing or
 * returns an empty result. Speech also depends on GameSettings: use asks it for the current
 * language, and later changes come back through speakIn. OwnSource gets its source from the
 * current mixer through createSource, so a mixer must be in place before a behaviour creates one.
 */
#include "flow/game_audio.h"

#include "flow/game_settings.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/music_player.h"
#include "platform/audio/speech_player.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"

namespace sw {

namespace {
audio::Mixer* currentMixer = nullptr;
const audio::ClipLibrary* currentClips = nullptr;
audio::MusicPlayer* currentMusic = nullptr;
audio::SpeechPlayer* currentSpeech = nullptr;

// The comma expression makes the registration run while this constant is initialised; its value is
// simply true.
[[maybe_unused]] const bool registeredForTests = (ClassState::add("GameAudio", [] {
                                                      currentMixer = nullptr;
                                                      currentClips = nullptr;
                                                      currentMusic = nullptr;
                                                      currentSpeech = nullptr;
                                                  }),
                                                  true);
} // namespace

void GameAudio::use(audio::Mixer* mixer, const audio::ClipLibrary* clips, audio::MusicPlayer* music,
                    audio::SpeechPlayer* speech) {
    // All four are replaced at once: a call that leaves out music and speech clears those two,
    // even if they were set before.
    currentMixer = mixer;
    currentClips = clips;
    currentMusic = music;
    currentSpeech = speech;
    // In the language the texts are shown in; one whose lines aren't rendered yet says nothing
    // rather than something the player can't understand.
    if (speech) speech->useLanguage(std::string(GameSettings::get().language()));
}

void GameAudio::speakIn(const std::string& language) {
    if (currentSpeech) currentSpeech->useLanguage(language);
}

void GameAudio::say(const std::vector<std::string>& lines) {
    if (!currentSpeech) return;
    std::string error;
    if (!currentSpeech->say(lines, error)) note("no spoken line: " + error);
}

void GameAudio::stopSaying() {
    if (currentSpeech) currentSpeech->stop();
}

std::string GameAudio::saying() { return currentSpeech ? currentSpeech->saying() : std::string(); }

void GameAudio::playMusic(const std::string& name) {
    std::string error;
    if (currentMusic && !currentMusic->play(name, error)) note("no music: " + error);
}

void GameAudio::setPaused(bool paused) {
    if (currentMixer) currentMixer->setPaused(paused);
}

bool GameAudio::paused() { return currentMixer && currentMixer->paused(); }

// A volume sent while there is no mixer is dropped, not remembered; it takes effect only when
// GameSettings applies its values again.
void GameAudio::setBusVolume(audio::Bus bus, float volume) {
    if (currentMixer) currentMixer->setBusVolume(bus, volume);
}

audio::Source GameAudio::createSource() { return currentMixer ? currentMixer->createSource() : audio::Source(); }

audio::ClipPtr GameAudio::clip(std::string_view name) { return currentClips ? currentClips->get(name) : nullptr; }

void OwnSource::play(audio::ClipPtr clip) {
    // The source is empty until create has run with a mixer in place.
    if (!source_.valid()) return;
    source_.setClip(std::move(clip));
    source_.play();
}

} // namespace sw
