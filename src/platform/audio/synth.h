#pragma once
// The game's sounds, made by code at start-up rather than shipped as files. Each recipe draws its
// noise from `seed`, so the same seed always gives the same samples. The ...Loop recipes wrap
// without a seam; the others start and end at silence.
#include <cstdint>

#include "platform/audio/clip.h"

namespace sw::audio::synth {

// Interface sounds.
Clip click(std::uint64_t seed);   // soft button blip
Clip success(std::uint64_t seed); // short rising jingle
Clip whoosh(std::uint64_t seed);  // swept noise, panned left to right (stereo)
Clip locked(std::uint64_t seed);  // two soft low knocks: not yet

// Machine loops.
Clip engineLoop(std::uint64_t seed);  // diesel idle
Clip engineLoadLoop(std::uint64_t seed); // the same diesel revving, working hard
Clip slewingLoop(std::uint64_t seed); // low electric motor hum
Clip trolleyLoop(std::uint64_t seed); // rolling whine
Clip winchLoop(std::uint64_t seed);   // ratcheting drum
Clip hydraulicLoop(std::uint64_t seed); // pump whine and valve hiss while a joint moves
Clip beeperLoop(std::uint64_t seed);    // reversing alarm
Clip drumLoop(std::uint64_t seed);      // a roller's vibrating drum on the ground

// Site sounds built from noise.
Clip pourLoop(std::uint64_t seed); // wet concrete running down a chute
Clip applause(std::uint64_t seed); // a small crowd clapping (stereo)

} // namespace sw::audio::synth
