/*
 * The constructor puts the one running system in a file-wide pointer for current() to return, and
 * the destructor clears it.
 */
#include "platform/audio/audio_system.h"

#include <cassert>

namespace sw::audio {

namespace {
AudioSystem* running = nullptr;
}

AudioSystem::AudioSystem(Mixer& mixer, const ClipLibrary& clips) : mixer_(mixer), clips_(clips) {
    assert(!running && "one audio system runs at a time");
    running = this;
}

AudioSystem::~AudioSystem() { running = nullptr; }

AudioSystem* AudioSystem::current() { return running; }

} // namespace sw::audio
