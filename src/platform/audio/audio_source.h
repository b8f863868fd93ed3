#pragma once
// A sound on a scene object: its clip, volume and loop flag from the scene file. It plays when
// asked (or when enabled, with playOnEnable), lets one-shots overlap, stops when disabled, and
// says whether it is playing. Headless it plays on the silent device with the same timing.
#include "platform/audio/mixer.h"
#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"

namespace sw {

class AudioSource : public Behaviour {
    SW_TYPE(AudioSource, Behaviour)
public:
    SoundRef clip;
    float volume = 1;
    float pitch = 1;      // how fast (and so how high) the clip plays; see audio::Source::setPitch
    bool loop = false;
    bool playOnEnable = false;
    bool music = false;   // scaled by the music volume instead of the effects volume

    AudioSource() = default;
    // A copy (a template's instance) has the settings and no sound of its own yet.
    AudioSource(const AudioSource& other);

    void play();
    void stop();
    // Plays a clip once over whatever this source plays, at `volumeScale` of its volume.
    void playOneShot(const SoundRef& sound, float volumeScale = 1);
    bool isPlaying() const;
    void setVolume(float v);
    void setPitch(float p);
    // The volume and pitch the mixer plays this source at; 0 before it has played.
    float mixerVolume() const;
    float mixerPitch() const;

    void onEnable() override;
    void onDisable() override;

private:
    // Made on first use, with the clip and settings as they are then.
    bool ensureSource();

    audio::Source source_;
};

} // namespace sw
