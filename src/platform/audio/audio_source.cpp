/*
 * Turns a scene object's sound settings into calls on a mixer source, which ensureSource() makes
 * at the first play or one-shot. Until then setVolume() and setPitch() change only the fields,
 * which play() hands over later; afterwards they write to both. With no audio system running,
 * playing does nothing.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"

namespace sw {

SW_REGISTER(AudioSource) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("music", &AudioSource::music)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
}

// source_ is left out: the handle is move-only, and the copy gets its own from ensureSource().
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop), playOnEnable(other.playOnEnable),
      music(other.music) {}

bool AudioSource::ensureSource() {
    if (source_.valid()) return true;
    audio::AudioSystem* system = audio::AudioSystem::current();
    if (!system) return false;
    source_ = system->mixer().createSource();
    // The bus is chosen once, here, so `music` has to be set before the first sound.
    source_.setBus(music ? audio::Bus::Music : audio::Bus::Effects);
    return true;
}

void AudioSource::play() {
    if (clip.empty() || !ensureSource()) return;
    // The clip, volume and loop flag are read at each play, so a script may change them between.
    source_.setClip(audio::AudioSystem::current()->clips().find(clip.name));
    // The field is public and may hold a value out of range: 1.5 plays at 1.
    source_.setVolume(std::clamp(volume, 0.0f, 1.0f));
    source_.setPitch(pitch);
    source_.setLoop(loop);
    source_.play();
}

void AudioSource::stop() {
    if (source_.valid()) source_.stop();
}

void AudioSource::playOneShot(const SoundRef& sound, float volumeScale) {
    if (sound.empty() || !ensureSource()) return;
    // The source's volume scales its one-shots too: a volume of 0.5 with a volumeScale of 0.5
    // gives 0.25.
    source_.setVolume(std::clamp(volume, 0.0f, 1.0f));
    source_.playOneShot(audio::AudioSystem::current()->clips().find(sound.name), volumeScale);
}

bool AudioSource::isPlaying() const { return source_.valid() && source_.isPlaying(); }

float AudioSource::mixerVolume() const { return source_.valid() ? source_.volume() : 0.0f; }
float AudioSource::mixerPitch() const { return source_.valid() ? source_.pitch() : 0.0f; }

void AudioSource::setPitch(float p) {
    pitch = p;
    if (source_.valid()) source_.setPitch(pitch);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (source_.valid()) source_.setVolume(volume);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace sw
